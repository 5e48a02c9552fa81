#pragma once
// Multicast action: handlers run in the order added; each subscription has a token for removal.
// A change made while the action runs takes effect after that run.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Action {
public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler handler) {
        const int token = nextToken_++;
        handlers_.emplace_back(token, std::move(handler));
        return token;
    }
    Action& operator+=(Handler handler) {
        Add(std::move(handler));
        return *this;
    }
    void Remove(int token) {
        std::erase_if(handlers_, [token](const auto& entry) { return entry.first == token; });
    }
    void Clear() { handlers_.clear(); }
    bool empty() const { return handlers_.empty(); }
    std::size_t size() const { return handlers_.size(); }
    explicit operator bool() const { return !empty(); }

    void Invoke(Args... args) const {
        const auto handlers = handlers_;
        for (const auto& entry : handlers) entry.second(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int nextToken_ = 1;
};

}  // namespace engine
