/*
 * Calls component methods by name once their time has come. Add appends an entry, the cancel
 * methods just mark entries, and RunDue calls what is due in time order, then drops marked entries
 * and those whose target is gone. Called methods may use the scheduler themselves, so RunDue has
 * to cope with a list that changes under it.
 */
#include "engine/core/Calls.h"

#include <algorithm>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct Entry {
    Ref<Component> target;
    std::string method;
    double due;
    // Negative for a one-time call.
    float repeatRate;
    int createdFrame;
    // Unique per entry: it puts calls due at the same time in the order they were added, and finds
    // an entry again after the list has changed.
    std::uint64_t sequence;
    bool cancelled = false;
};

std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

std::uint64_t nextSequence = 1;
[[maybe_unused]] const bool registered = Statics::Register(&nextSequence, [] { CallScheduler::Clear(); });

// A cancelled entry matches nothing, so it stops counting as pending at once, although it stays in
// the list until the next RunDue.
bool Matches(const Entry& e, const Component* target) { return !e.cancelled && e.target.get() == target; }

}  // namespace

void CallScheduler::Add(Component* target, std::string_view method, float delay, float repeatRate) {
    // A negative delay counts as 0.
    Entries().push_back({Ref<Component>(target), std::string(method), Time::timeAsDouble() + std::max(0.0f, delay),
                         repeatRate, Time::frameCount(), nextSequence++});
}

void CallScheduler::Cancel(const Component* target, std::string_view method) {
    for (auto& e : Entries())
        if (Matches(e, target) && e.method == method) e.cancelled = true;
}

void CallScheduler::CancelAll(const Component* target) {
    for (auto& e : Entries())
        if (Matches(e, target)) e.cancelled = true;
}

bool CallScheduler::IsCallPending(const Component* target, std::string_view method) {
    return std::any_of(Entries().begin(), Entries().end(),
                       [&](const Entry& e) { return Matches(e, target) && e.method == method; });
}

bool CallScheduler::IsInvokingAny(const Component* target) {
    return std::any_of(Entries().begin(), Entries().end(), [&](const Entry& e) { return Matches(e, target); });
}

void CallScheduler::RunDue() {
    auto& entries = Entries();
    if (entries.empty()) return;
    const double now = Time::timeAsDouble();
    const int frame = Time::frameCount();
    // Allows for rounding in summed times: a call due at 1.0000005 still runs when the time is
    // 1.0.
    constexpr double kTolerance = 1e-6;
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        // The frame test holds back a call added in this same frame, even when its delay is 0.
        if (!e.cancelled && e.createdFrame < frame && e.due <= now + kTolerance) due.push_back(i);
    }
    std::sort(due.begin(), due.end(), [&](std::size_t a, std::size_t b) {
        if (entries[a].due != entries[b].due) return entries[a].due < entries[b].due;
        return entries[a].sequence < entries[b].sequence;
    });
    // Indices would go stale once a called method adds or clears entries, so the sorted order is
    // kept as sequence numbers.
    std::vector<std::uint64_t> sequences;
    for (std::size_t i : due) sequences.push_back(entries[i].sequence);
    for (std::uint64_t seq : sequences) {
        // Calls may add or cancel entries; look each one up again.
        auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.sequence == seq; });
        if (it == entries.end() || it->cancelled) continue;
        Component* target = it->target.get();
        if (target == nullptr) {
            it->cancelled = true;
            continue;
        }
        // The name is copied and the entry updated before the call, because the method may add
        // entries and move the vector, leaving `it` dangling. It also lets a repeating method
        // cancel itself without being overruled afterwards.
        const std::string method = it->method;
        // The next time counts from the last due time, not from now, so repeats do not drift: due
        // at 1.0 with rate 0.5 and run at 1.2, the next is 1.5. An entry runs at most once per
        // RunDue, and a rate of 0 counts as one-time.
        if (it->repeatRate > 0)
            it->due += it->repeatRate;
        else
            it->cancelled = true;
        if (!target->CallMethod(method))
            Log::Error("Delayed call: " + target->TypeName() + "." + method + " couldn't be called.");
    }
    std::erase_if(entries, [](const Entry& e) { return e.cancelled || e.target.get() == nullptr; });
}

void CallScheduler::Clear() { Entries().clear(); }

}  // namespace engine
