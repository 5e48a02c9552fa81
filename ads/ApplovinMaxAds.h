#pragma once
// A dormant second back-end: it reads its configuration and answers ready, but drives no service and
// raises no events, so an ad shown through it never completes. Nothing binds it.
#include <memory>
#include <string>

#include "ads/IAdvertisement.h"
#include "ads/MaxConfigureData.h"

namespace Orvik::Ads {

class ApplovinMaxAds : public IAdvertisement {
  public:
    IConfigureData* ConfigureData() override;
    bool UseBanner() const override { return _useBanner; }
    void Init() override;
    void InitBanner() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void InitInterstitial() override {}
    bool IsInterstitialReady() override { return true; }
    void LoadInterstitial() override {}
    void ShowInterstitial() override {}
    void InitRewardedVideo() override {}
    bool IsRewardedVideoReady() override { return true; }
    void LoadRewardedVideo() override;
    void ShowRewardedVideo() override {}
    void OnPause(bool /*pause*/) override {}
    void OnDestroy() override {}

    const std::string& bannerAdId() const { return _bannerAdId; }
    const std::string& interstitialAdId() const { return _interstitialAdId; }
    const std::string& rewardedAdId() const { return _rewardedAdId; }
    Orvik::BannerPosition position() const { return _position; }

  private:
    std::unique_ptr<MaxConfigureData> _configureData;
    bool _useBanner = false;
    Orvik::BannerPosition _position = Orvik::BannerPosition::Top;
    std::string _bannerAdId;
    std::string _interstitialAdId;
    std::string _rewardedAdId;
};

}  // namespace Orvik::Ads
