#pragma once
// Signal: the listener list behind a control's events (a button's onClick, a slider's
// onValueChanged). Listeners bound by the scene (persistent) run first and survive
// RemoveAllListeners, as scene bindings do; listeners added by code run after them, in the order
// added. A change made while the event runs takes effect after that run.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Signal {
  public:
    using Listener = std::function<void(Args...)>;

    // Returns a token for RemoveListener.
    int AddListener(Listener listener) { return Add(std::move(listener), Kind::Runtime); }
    // A listener that runs on the next Invoke only, then removes itself.
    int AddOnceListener(Listener listener) { return Add(std::move(listener), Kind::Once); }
    // A binding made by a scene builder: not removed by RemoveAllListeners.
    int AddPersistentListener(Listener listener) { return Add(std::move(listener), Kind::Persistent); }

    void RemoveListener(int token) {
        std::erase_if(entries_, [token](const Entry& e) { return e.token == token; });
    }
    // Removes every listener added by code; scene bindings stay.
    void RemoveAllListeners() {
        std::erase_if(entries_, [](const Entry& e) { return e.kind != Kind::Persistent; });
    }

    std::size_t listenerCount() const { return entries_.size(); }
    std::size_t persistentListenerCount() const {
        return static_cast<std::size_t>(std::count_if(
            entries_.begin(), entries_.end(), [](const Entry& e) { return e.kind == Kind::Persistent; }));
    }

    void Invoke(Args... args) {
        std::vector<Entry> calls;
        calls.reserve(entries_.size());
        for (const Entry& e : entries_)
            if (e.kind == Kind::Persistent) calls.push_back(e);
        for (const Entry& e : entries_)
            if (e.kind != Kind::Persistent) calls.push_back(e);
        // Once-only listeners leave before anything runs, so a re-entrant Invoke cannot run them twice.
        std::erase_if(entries_, [](const Entry& e) { return e.kind == Kind::Once; });
        for (const Entry& e : calls) e.listener(args...);
    }

  private:
    enum class Kind { Persistent, Runtime, Once };
    struct Entry {
        int token;
        Kind kind;
        Listener listener;
    };

    int Add(Listener listener, Kind kind) {
        if (!listener) return 0;
        const int token = nextToken_++;
        entries_.push_back({token, kind, std::move(listener)});
        return token;
    }

    std::vector<Entry> entries_;
    int nextToken_ = 1;
};

}  // namespace engine
