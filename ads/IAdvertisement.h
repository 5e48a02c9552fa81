#pragma once
// An exchangeable ad back-end behind the ads facade.
#include "ads/IConfigureData.h"

namespace Orvik {

class IAdvertisement {
  public:
    virtual ~IAdvertisement() = default;

    // The back-end's configuration record (made on first read; may throw ConfigParseError).
    virtual IConfigureData* ConfigureData() = 0;
    // Whether banners are used at all.
    virtual bool UseBanner() const = 0;
    virtual void Init() = 0;
    virtual void InitBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    // Subscribes to interstitial events and requests the first interstitial.
    virtual void InitInterstitial() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void InitRewardedVideo() = 0;
    virtual bool IsRewardedVideoReady() = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual void OnPause(bool pause) = 0;
    // Releases every subscription the back-end made.
    virtual void OnDestroy() = 0;
};

}  // namespace Orvik
