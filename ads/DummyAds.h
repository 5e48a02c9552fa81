#pragma once
// A back-end that only writes log lines and answers ready; it raises no events, so an ad shown
// through it never completes. Nothing binds it.
#include "ads/IAdvertisement.h"

namespace Orvik::Ads {

class DummyAds : public IAdvertisement {
  public:
    // Never set.
    IConfigureData* ConfigureData() override { return nullptr; }
    bool UseBanner() const override { return true; }
    void Init() override;
    void InitBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    void InitInterstitial() override;
    bool IsInterstitialReady() override { return true; }
    void LoadInterstitial() override;
    void ShowInterstitial() override;
    void InitRewardedVideo() override;
    bool IsRewardedVideoReady() override { return true; }
    void LoadRewardedVideo() override;
    void ShowRewardedVideo() override;
    void OnPause(bool pause) override;
    void OnDestroy() override;
};

}  // namespace Orvik::Ads
