/*
 * Each method here writes one "[Dummy]" info line and keeps no state, so the calls can come in any
 * order and be repeated.
 */
#include "ads/DummyAds.h"

#include "engine/core/Log.h"

namespace Orvik::Ads {

using engine::Log;

void DummyAds::Init() {
    Log::Info("[Dummy] Init");
}
void DummyAds::InitBanner() {
    Log::Info("[Dummy] Init Banner");
}
void DummyAds::ShowBanner() {
    Log::Info("[Dummy] Show Banner");
}
void DummyAds::HideBanner() {
    Log::Info("[Dummy] Hide Banner");
}
void DummyAds::InitInterstitial() {
    Log::Info("[Dummy] Init Interstitial");
}
// Readiness does not depend on this call: IsInterstitialReady answers true before it as well.
void DummyAds::LoadInterstitial() {
    Log::Info("[Dummy] Load Interstitial");
}
void DummyAds::ShowInterstitial() {
    Log::Info("[Dummy] Show Interstitial");
}
void DummyAds::InitRewardedVideo() {
    Log::Info("[Dummy] Init Rewarded Video");
}
void DummyAds::LoadRewardedVideo() {
    Log::Info("[Dummy] Load Rewarded Video");
}
void DummyAds::ShowRewardedVideo() {
    Log::Info("[Dummy] Show Rewarded Video");
}
// The flag is left out of the text, so pausing and resuming log the same line.
void DummyAds::OnPause(bool /*pause*/) {
    Log::Info("[Dummy] OnPause");
}
void DummyAds::OnDestroy() {
    Log::Info("[Dummy] OnDestroy");
}

}  // namespace Orvik::Ads
