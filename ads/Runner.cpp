/*
 * Binds the analytics reporter before creating the ads object, so AdsManager finds it bound from
 * the start.
 */
#include "ads/Runner.h"

#include <memory>

#include "ads/AdAnalytics.h"
#include "ads/AdsManager.h"
#include "ads/LogAnalyticReporter.h"

namespace Orvik {

void Runner::Run() {
    AdAnalytics::Bind(std::make_shared<LogAnalyticReporter>());
    engine::SceneObject::Create("[AdsManager]")->AddComponent<Ads::AdsManager>();
}

}  // namespace Orvik
