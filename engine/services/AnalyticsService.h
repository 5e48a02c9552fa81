#pragma once
// Stand-in for the device's analytics service: its dependency check answers at the frame's services
// point of a later frame (never inside the call), and the collection switch is recorded.
#include <functional>
#include <optional>

namespace engine {

enum class AnalyticsDependencyStatus {
    Available,
    UnavailableMissing,
    UnavailableUpdateRequired,
    UnavailableOther
};

const char* AnalyticsDependencyStatusName(AnalyticsDependencyStatus status);

class AnalyticsService {
  public:
    // Starts the check; `continuation` runs on the main thread with the result.
    static void CheckAndFixDependencies(std::function<void(AnalyticsDependencyStatus)> continuation);
    static void SetAnalyticsCollectionEnabled(bool enabled);

    // Test API.
    // What the next checks report (Available unless told).
    static void SetCheckResult(AnalyticsDependencyStatus status);
    static int checks();
    // None until the switch is set.
    static std::optional<bool> collectionEnabled();
    static void Reset();
};

}  // namespace engine
