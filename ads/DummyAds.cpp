/*
 * Each method writes one fixed line to the debug log and returns. No state is kept, so the calls
 * may come in any order and be repeated.
 */
#include "ads/DummyAds.h"

#include "engine/core/Log.h"

namespace Orvik::Ads {

using engine::Debug;

void DummyAds::Init() {
    Debug::Log("[Dummy] Init");
}
void DummyAds::InitBanner() {
    Debug::Log("[Dummy] Init Banner");
}
void DummyAds::ShowBanner() {
    Debug::Log("[Dummy] Show Banner");
}
void DummyAds::HideBanner() {
    Debug::Log("[Dummy] Hide Banner");
}
void DummyAds::InitInterstitial() {
    Debug::Log("[Dummy] Init Interstitial");
}
// Readiness does not depend on this call: IsInterstitialReady answers true before the first load
// and after each show.
void DummyAds::LoadInterstitial() {
    Debug::Log("[Dummy] Load Interstitial");
}
void DummyAds::ShowInterstitial() {
    Debug::Log("[Dummy] Show Interstitial");
}
void DummyAds::InitRewardedVideo() {
    Debug::Log("[Dummy] Init Rewarded Video");
}
void DummyAds::LoadRewardedVideo() {
    Debug::Log("[Dummy] Load Rewarded Video");
}
void DummyAds::ShowRewardedVideo() {
    Debug::Log("[Dummy] Show Rewarded Video");
}
// The flag is not logged, so pausing and resuming leave the same line.
void DummyAds::OnPause(bool /*pause*/) {
    Debug::Log("[Dummy] OnPause");
}
void DummyAds::OnDestroy() {
    Debug::Log("[Dummy] OnDestroy");
}

}  // namespace Orvik::Ads
