/*
 * Runs coroutines cooperatively. Start takes over a routine's handle, wraps it in an Entry and
 * resumes it; a co_await that suspends records in the promise what it waits for. The frame-point
 * calls scan the entries and resume those whose wait is due, while a child that ends resumes its
 * waiter directly. Finished entries stay in the list, marked done, until Compact or Clear removes
 * them, so Entry pointers stay usable during a pass.
 */
#include "engine/core/Routine.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct Entry {
    std::uint64_t id = 0;
    Ref<Component> owner;
    // Key into liveCount, compared but not dereferenced here, so it still serves once owner reads
    // null.
    const Component* ownerRaw = nullptr;
    Routine::Handle handle;
    bool running = false;
    bool stopped = false;
    bool done = false;
    // Entry that awaits this one, if any.
    std::uint64_t waiter = 0;
};

struct SchedulerState {
    // Held by pointer so that an Entry keeps its address when a resumed routine starts another and
    // the vector grows.
    std::vector<std::unique_ptr<Entry>> entries;
    std::unordered_map<std::uint64_t, Entry*> byId;
    std::unordered_map<const Component*, int> liveCount;
    // Starts at 1, so id 0 matches no entry and reads as done.
    std::uint64_t nextId = 1;
};

SchedulerState& S() {
    static SchedulerState state;
    return state;
}

[[maybe_unused]] const bool registered = Statics::Register(&S(), [] { RoutineScheduler::Clear(); });

// Slack in seconds for clock rounding: a wait until 0.5 is already due at 0.499995.
constexpr double kTimeTolerance = 1e-5;

Entry* Find(std::uint64_t id) {
    auto& s = S();
    auto it = s.byId.find(id);
    return it == s.byId.end() ? nullptr : it->second;
}

void Resume(Entry* e);

// Ends an entry whether it ran out or was stopped, then resumes its waiter at once instead of at a
// later frame point. done is set first, so a nested call made while the coroutine's locals are
// destroyed returns early.
void Finish(Entry* e) {
    if (e->done) return;
    e->done = true;
    if (e->handle) {
        e->handle.destroy();
        e->handle = {};
    }
    auto& count = S().liveCount[e->ownerRaw];
    if (--count <= 0) S().liveCount.erase(e->ownerRaw);
    // The waiter may have ended or moved on, so it is looked up by id and its current wait must
    // still name this entry.
    if (Entry* waiter = Find(e->waiter); waiter && !waiter->done && !waiter->stopped && !waiter->running &&
                                         waiter->handle.promise().wait.kind == RoutineWait::Kind::Routine &&
                                         waiter->handle.promise().wait.child == e->id) {
        Resume(waiter);
    }
}

void Resume(Entry* e) {
    if (e->done || e->running) return;
    if (e->owner.get() == nullptr) {
        Finish(e);
        return;
    }
    // Clears the old wait, so nothing is due unless the body suspends on a new one.
    e->handle.promise().wait = {};
    e->running = true;
    e->handle.resume();
    e->running = false;
    // A Stop made while the body runs takes effect here, once it has suspended, because a running
    // coroutine must not be destroyed.
    if (e->stopped || e->handle.done()) Finish(e);
}

// Timed and conditional waits also need a later frame, so Seconds(0) still waits for the next one.
// A Routine wait is never due here, since Finish resumes it.
bool Due(const RoutineWait& w, RoutineWait::Kind phase) {
    using K = RoutineWait::Kind;
    const int frame = Time::frameCount();
    switch (w.kind) {
        case K::PhysicsStep:
            return phase == K::PhysicsStep && Time::fixedStepCount() > w.fixedStep;
        case K::FrameEnd:
            return phase == K::FrameEnd;
        case K::NextFrame:
            return phase == K::NextFrame && frame > w.frame;
        case K::Seconds:
            return phase == K::NextFrame && frame > w.frame && Time::timeAsDouble() + kTimeTolerance >= w.until;
        case K::RealSeconds:
            return phase == K::NextFrame && frame > w.frame &&
                   Time::unscaledTimeAsDouble() + kTimeTolerance >= w.until;
        case K::Until:
            return phase == K::NextFrame && frame > w.frame && w.predicate && w.predicate();
        case K::None:
        case K::Routine:
            return false;
    }
    return false;
}

void ResumePhase(RoutineWait::Kind phase) {
    auto& s = S();
    // Fixed up front, so routines started during the pass, which have already run to their first
    // wait, are not visited in it. Indexing survives the vector growing.
    const std::size_t count = s.entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry* e = s.entries[i].get();
        if (e->done || e->running) continue;
        if (Due(e->handle.promise().wait, phase)) Resume(e);
    }
}

RoutineWait Stamp(RoutineWait w) {
    w.frame = Time::frameCount();
    w.fixedStep = Time::fixedStepCount();
    return w;
}

}  // namespace

bool RoutineHandle::done() const {
    const Entry* e = Find(id);
    return e == nullptr || e->done;
}

void Routine::WaitAwaiter::await_suspend(Handle) noexcept { promise.wait = Stamp(std::move(wait)); }

bool Routine::ChildAwaiter::await_ready() const noexcept {
    const Entry* e = Find(child);
    return e == nullptr || e->done;
}

// Links both ways: the parent's wait names the child and the child's entry names the parent, and
// Finish needs both to resume the parent.
void Routine::ChildAwaiter::await_suspend(Handle) noexcept {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Routine;
    w.child = child;
    promise.wait = Stamp(std::move(w));
    if (Entry* e = Find(child)) e->waiter = promise.entry;
}

// Swallowing the exception after logging lets the coroutine reach its final suspend, so Resume
// finishes it like a normal return and its waiter goes on.
void Routine::promise_type::unhandled_exception() noexcept {
    try {
        throw;
    } catch (const std::exception& ex) {
        Log::Error(std::string("Exception in routine: ") + ex.what());
    } catch (...) {
        Log::Error("Exception in routine");
    }
}

Routine::WaitAwaiter Routine::promise_type::await_transform(Wait::Seconds w) {
    RoutineWait wait{RoutineWait::Kind::Seconds};
    wait.until = Time::timeAsDouble() + w.seconds;
    return {*this, std::move(wait)};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(Wait::RealSeconds w) {
    RoutineWait wait{RoutineWait::Kind::RealSeconds};
    wait.until = Time::unscaledTimeAsDouble() + w.seconds;
    return {*this, std::move(wait)};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(Wait::Until w) {
    RoutineWait wait{RoutineWait::Kind::Until};
    wait.predicate = std::move(w.predicate);
    return {*this, std::move(wait)};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(Wait::While w) {
    RoutineWait wait{RoutineWait::Kind::Until};
    // Stored as a negated Until, so Due needs no separate case.
    wait.predicate = [p = std::move(w.predicate)] { return !p(); };
    return {*this, std::move(wait)};
}

// Starts the child under the parent's owner before the parent suspends. If the child ends without
// waiting, or there is no owner and the id stays 0, await_ready is true and the parent carries
// straight on.
Routine::ChildAwaiter Routine::promise_type::await_transform(Routine child) {
    Entry* self = Find(entry);
    Component* owner = self ? self->owner.get() : nullptr;
    const RoutineHandle started = owner ? RoutineScheduler::Start(owner, std::move(child)) : RoutineHandle{};
    return {*this, started.id};
}

Routine::ChildAwaiter Routine::promise_type::await_transform(RoutineHandle running) { return {*this, running.id}; }

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    Routine::Handle handle = routine.release();
    if (!handle) return {};
    auto& s = S();
    auto entry = std::make_unique<Entry>();
    Entry* e = entry.get();
    e->id = s.nextId++;
    e->owner = Ref<Component>(owner);
    e->ownerRaw = owner;
    e->handle = handle;
    // The id must be in the promise and in byId before Resume, since the body may await a child at
    // once and looks up its own entry to do so.
    handle.promise().entry = e->id;
    s.byId[e->id] = e;
    ++s.liveCount[owner];
    s.entries.push_back(std::move(entry));
    Resume(e);
    return {e->id};
}

void RoutineScheduler::Stop(RoutineHandle routine) {
    Entry* e = Find(routine.id);
    if (e == nullptr || e->done) return;
    if (e->running) {
        e->stopped = true;
        return;
    }
    Finish(e);
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    auto& s = S();
    if (s.liveCount.find(owner) == s.liveCount.end()) return;
    // The size is read again on each turn because Finish can resume a waiter that starts more
    // routines.
    for (std::size_t i = 0; i < s.entries.size(); ++i) {
        Entry* e = s.entries[i].get();
        if (e->ownerRaw != owner || e->done) continue;
        if (e->running)
            e->stopped = true;
        else
            Finish(e);
    }
}

bool RoutineScheduler::IsDone(std::uint64_t id) { return RoutineHandle{id}.done(); }

void RoutineScheduler::ResumePhysicsStep() { ResumePhase(RoutineWait::Kind::PhysicsStep); }
void RoutineScheduler::ResumeFrame() { ResumePhase(RoutineWait::Kind::NextFrame); }
void RoutineScheduler::ResumeFrameEnd() { ResumePhase(RoutineWait::Kind::FrameEnd); }

// Call it between passes, not from a routine: erasing shifts the indexes ResumePhase walks and
// frees entries still in use. Handles to dropped entries still read as done, because Find returns
// null.
void RoutineScheduler::Compact() {
    auto& s = S();
    std::erase_if(s.entries, [&](const std::unique_ptr<Entry>& e) {
        if (!e->done) return false;
        s.byId.erase(e->id);
        return true;
    });
}

// Destroys the coroutines without going through Finish, so no waiter is resumed. nextId is kept,
// so an old handle can't match a routine started later.
void RoutineScheduler::Clear() {
    auto& s = S();
    for (auto& e : s.entries)
        if (e->handle) e->handle.destroy();
    s.entries.clear();
    s.byId.clear();
    s.liveCount.clear();
}

std::size_t RoutineScheduler::Count() {
    std::size_t live = 0;
    for (const auto& e : S().entries)
        if (!e->done) ++live;
    return live;
}

}  // namespace engine
