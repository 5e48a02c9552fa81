#pragma once
// Routines: resumable steps written as C++20 coroutines and owned by the component that started them.
//
//   Routine Blink() {
//       co_await WaitForSeconds(0.5f);
//       ...
//   }
//   StartCoroutine(Blink());
//
// A routine runs at once up to its first wait. Waits: NextFrame, WaitForSeconds (scaled time),
// WaitForSecondsRealtime, WaitForEndOfFrame, WaitForFixedUpdate, WaitUntil, WaitWhile, another
// Routine (started as a child and awaited), or a Coroutine handle of one already running.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Component;

struct NextFrame {};
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
};
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};

// Handle to a started routine; reads as done once it finished or was stopped.
struct Coroutine {
    std::uint64_t id = 0;
    bool done() const;
    explicit operator bool() const { return id != 0; }
};

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind : std::uint8_t { None, NextFrame, Seconds, Realtime, EndOfFrame, FixedUpdate, Until, Routine };
    Kind kind = Kind::None;
    double until = 0;
    // Frame and fixed step in which the routine suspended.
    int frame = 0;
    std::int64_t fixedStep = 0;
    std::function<bool()> predicate;
    std::uint64_t child = 0;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct WaitAwaiter {
        promise_type& promise;
        RoutineWait wait;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle) noexcept;
        void await_resume() const noexcept {}
    };

    struct ChildAwaiter {
        promise_type& promise;
        std::uint64_t child;
        bool await_ready() const noexcept;
        void await_suspend(Handle) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineWait wait;
        // Scheduler entry this routine runs as; set when started.
        std::uint64_t entry = 0;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        WaitAwaiter await_transform(NextFrame) { return {*this, {RoutineWait::Kind::NextFrame}}; }
        WaitAwaiter await_transform(std::nullptr_t) { return {*this, {RoutineWait::Kind::NextFrame}}; }
        WaitAwaiter await_transform(WaitForSeconds w);
        WaitAwaiter await_transform(WaitForSecondsRealtime w);
        WaitAwaiter await_transform(WaitForEndOfFrame) { return {*this, {RoutineWait::Kind::EndOfFrame}}; }
        WaitAwaiter await_transform(WaitForFixedUpdate) { return {*this, {RoutineWait::Kind::FixedUpdate}}; }
        WaitAwaiter await_transform(WaitUntil w);
        WaitAwaiter await_transform(WaitWhile w);
        ChildAwaiter await_transform(Routine child);
        ChildAwaiter await_transform(Coroutine running);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// The scheduler behind StartCoroutine; the frame drives it.
class RoutineScheduler {
public:
    static Coroutine Start(Component* owner, Routine routine);
    static void Stop(Coroutine coroutine);
    static void StopAllOf(const Component* owner);
    static bool IsDone(std::uint64_t id);

    // Frame points.
    static void ResumeFixed();
    static void ResumeUpdate();
    static void ResumeEndOfFrame();
    // Drops finished entries.
    static void Compact();
    static void Clear();
    static std::size_t Count();
};

}  // namespace engine
