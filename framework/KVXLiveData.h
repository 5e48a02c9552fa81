#pragma once
// An observable value: named, loaded once on its first read, saved after every set, and telling an
// ordered list of observers about changes when asked to.
#include <functional>
#include <string>
#include <utility>
#include <vector>

template <class T>
class KVXLiveData {
  public:
    using Observer = std::function<void(T)>;
    using SaveStep = std::function<void(KVXLiveData&)>;
    using LoadStep = std::function<T(KVXLiveData&)>;

    explicit KVXLiveData(std::string name, SaveStep save = {}, LoadStep load = {})
        : name(std::move(name)), _SaveFunction(std::move(save)), _GetFunction(std::move(load)) {}

    // The value; the first read runs the pending load.
    T Get() {
        if (_GetFunction) {
            LoadStep load = std::move(_GetFunction);
            _GetFunction = nullptr;
            _value = load(*this);
        }
        return _value;
    }

    // Stores the value and saves it; observers are not told. A load still pending is dropped: the
    // value set replaces whatever was stored.
    void Set(T value) {
        _GetFunction = nullptr;
        _value = std::move(value);
        if (_SaveFunction) _SaveFunction(*this);
    }
    // Stores, saves and tells the observers, whatever `notify` says.
    void Set(T value, bool /*notify*/) {
        Set(std::move(value));
        Notify();
    }

    // Calls every observer with the value, in the order they bound. The list is read before the
    // first call, so observers bound or unbound meanwhile take effect at the next notification.
    void Notify() {
        const T value = Get();
        const auto observers = callbacks;
        for (const auto& entry : observers)
            if (entry.second) entry.second(value);
    }

    // Adds an observer and calls it at once with the value. The token unbinds this one entry: an
    // action bound twice is listed twice.
    int Binding(Observer observer) {
        const int token = nextToken_++;
        callbacks.emplace_back(token, observer);
        if (observer) observer(Get());
        return token;
    }
    // Removes the entry of `token`; nothing happens when it is not listed.
    void UnBinding(int token) {
        for (auto it = callbacks.begin(); it != callbacks.end(); ++it) {
            if (it->first != token) continue;
            callbacks.erase(it);
            return;
        }
    }

    // The value without running a pending load (what a save step writes).
    const T& value() const { return _value; }
    std::size_t observerCount() const { return callbacks.size(); }

    std::string name;

  private:
    T _value{};
    std::vector<std::pair<int, Observer>> callbacks;
    SaveStep _SaveFunction;
    LoadStep _GetFunction;
    int nextToken_ = 1;
};
