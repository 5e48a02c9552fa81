/*
 * Answers dependency checks a frame late: each check is queued with the result set at that moment,
 * and a hook at the frame's services point hands that result to the continuation. The first check
 * installs the hook. The queue, the counter, the recorded collection switch and the hook flag
 * share one state object, which Reset replaces whole, dropping checks still waiting.
 */
#include "engine/services/AnalyticsService.h"

#include <utility>
#include <vector>

#include "engine/core/Frame.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct PendingCheck {
    int dueFrame;
    AnalyticsDependencyStatus status;
    std::function<void(AnalyticsDependencyStatus)> continuation;
};

struct ServiceState {
    AnalyticsDependencyStatus checkResult = AnalyticsDependencyStatus::Available;
    std::vector<PendingCheck> pending;
    int checks = 0;
    std::optional<bool> collectionEnabled;
    bool hooked = false;
};

ServiceState state;
[[maybe_unused]] const bool registered = Statics::Register(&state, [] { AnalyticsService::Reset(); });

void Deliver() {
    const int frame = Time::frameCount();
    std::vector<PendingCheck> due;
    // Due checks leave the queue before any continuation runs, because a continuation may start
    // another check and grow state.pending, which would invalidate a loop over it.
    std::erase_if(state.pending, [&due, frame](PendingCheck& check) {
        if (check.dueFrame > frame) return false;
        due.push_back(std::move(check));
        return true;
    });
    for (auto& check : due)
        if (check.continuation) check.continuation(check.status);
}

}  // namespace

const char* AnalyticsDependencyStatusName(AnalyticsDependencyStatus status) {
    switch (status) {
        case AnalyticsDependencyStatus::Available:
            return "Available";
        case AnalyticsDependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case AnalyticsDependencyStatus::UnavailableUpdateRequired:
            return "UnavailableUpdateRequired";
        case AnalyticsDependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "UnavailableOther";
}

void AnalyticsService::CheckAndFixDependencies(std::function<void(AnalyticsDependencyStatus)> continuation) {
    ++state.checks;
    // Reset clears this flag too, so the next check after it adds the hook again.
    if (!state.hooked) {
        state.hooked = true;
        Frame::AddHook(FrameHook::Services, [] { Deliver(); });
    }
    // The result is copied now, so a later SetCheckResult does not alter a check already waiting.
    // A check made in frame 10 is due in frame 11, even if frame 10 has yet to reach its services
    // point.
    state.pending.push_back({Time::frameCount() + 1, state.checkResult, std::move(continuation)});
}

void AnalyticsService::SetAnalyticsCollectionEnabled(bool enabled) {
    state.collectionEnabled = enabled;
}

void AnalyticsService::SetCheckResult(AnalyticsDependencyStatus status) {
    state.checkResult = status;
}

int AnalyticsService::checks() {
    return state.checks;
}

std::optional<bool> AnalyticsService::collectionEnabled() {
    return state.collectionEnabled;
}

void AnalyticsService::Reset() {
    state = ServiceState{};
}

}  // namespace engine
