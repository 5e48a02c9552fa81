#pragma once
// Routines: resumable steps written as C++20 coroutines and owned by the component that started them.
//
//   Routine Blink() {
//       co_await Wait::Seconds(0.5f);
//       ...
//   }
//   StartRoutine(Blink());
//
// A routine runs at once up to its first wait. Waits: the next frame, seconds of scaled or real time,
// the end of the frame, the next physics step, until or while a condition holds, another Routine
// (started as a child and awaited), or the handle of one already running.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Component;

// What a routine can wait for, as in `co_await Wait::Seconds(0.5f)`.
namespace Wait {
// The next frame (never the frame in which the wait was made).
struct NextFrame {};
// Seconds of scaled time.
struct Seconds {
    explicit Seconds(float s) : seconds(s) {}
    float seconds;
};
// Seconds of unscaled (real) time.
struct RealSeconds {
    explicit RealSeconds(float s) : seconds(s) {}
    float seconds;
};
// The end of the current frame, after drawing.
struct FrameEnd {};
// The next physics step.
struct PhysicsStep {};
// Until the condition holds (checked once a frame).
struct Until {
    explicit Until(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};
// While the condition holds (checked once a frame).
struct While {
    explicit While(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};
}  // namespace Wait

// Handle to a started routine; reads as done once it finished or was stopped.
struct RoutineHandle {
    std::uint64_t id = 0;
    bool done() const;
    explicit operator bool() const { return id != 0; }
};

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind : std::uint8_t { None, NextFrame, Seconds, RealSeconds, FrameEnd, PhysicsStep, Until, Routine };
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

        WaitAwaiter await_transform(Wait::NextFrame) { return {*this, {RoutineWait::Kind::NextFrame}}; }
        WaitAwaiter await_transform(std::nullptr_t) { return {*this, {RoutineWait::Kind::NextFrame}}; }
        WaitAwaiter await_transform(Wait::Seconds w);
        WaitAwaiter await_transform(Wait::RealSeconds w);
        WaitAwaiter await_transform(Wait::FrameEnd) { return {*this, {RoutineWait::Kind::FrameEnd}}; }
        WaitAwaiter await_transform(Wait::PhysicsStep) { return {*this, {RoutineWait::Kind::PhysicsStep}}; }
        WaitAwaiter await_transform(Wait::Until w);
        WaitAwaiter await_transform(Wait::While w);
        ChildAwaiter await_transform(Routine child);
        ChildAwaiter await_transform(RoutineHandle running);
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

// The scheduler behind StartRoutine; the frame drives it.
class RoutineScheduler {
public:
    static RoutineHandle Start(Component* owner, Routine routine);
    static void Stop(RoutineHandle routine);
    static void StopAllOf(const Component* owner);
    static bool IsDone(std::uint64_t id);

    // Frame points.
    static void ResumePhysicsStep();
    static void ResumeFrame();
    static void ResumeFrameEnd();
    // Drops finished entries.
    static void Compact();
    static void Clear();
    static std::size_t Count();
};

}  // namespace engine
