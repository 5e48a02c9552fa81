/*
 * Start and each frame try the same test, which runs once, when the time scale is above zero;
 * without an ads manager the object is hidden.
 */
#include "games/miningmerge/CheckRewardToShow.h"

#include "ads/AdsManager.h"

namespace Digfuse {

void CheckRewardToShow::OnStart() {
    Test();
}

void CheckRewardToShow::OnFrame() {
    Test();
}

void CheckRewardToShow::Test() {
    if (tested_ || engine::Time::timeScale() <= 0.0f) return;
    tested_ = true;
    Orvik::Ads::AdsManager* ads = Orvik::PersistentSingleton<Orvik::Ads::AdsManager>::Instance();
    sceneObject()->SetActive(ads != nullptr && ads->IsRewardedAdReady());
}

}  // namespace Digfuse
