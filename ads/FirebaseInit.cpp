/*
 * Enables collection inside the dependency check's callback, which captures nothing and so does
 * not need the component alive.
 */
#include "ads/FirebaseInit.h"

#include "engine/services/AnalyticsService.h"

void FirebaseInit::OnStart() {
    engine::AnalyticsService::CheckAndFixDependencies([](engine::AnalyticsDependencyStatus) {
        engine::AnalyticsService::SetAnalyticsCollectionEnabled(true);
    });
}
