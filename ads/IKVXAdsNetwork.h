#pragma once
// The in-house framework's view of an ad network.
#include <functional>

class IKVXAdsNetwork {
  public:
    virtual ~IKVXAdsNetwork() = default;
    virtual void Init() = 0;
    // Shows an interstitial, then continues with `nextAction`.
    virtual void ShowFullAds(std::function<void()> nextAction) = 0;
    virtual void ShowRewardAds(std::function<void()> completeAction, std::function<void()> failAction) = 0;
    // Loads a banner at the bottom (true) or the top (false).
    virtual void ShowBanner(bool isBottom) = 0;
    // Requests whatever is missing.
    virtual void LoadAds() = 0;
    virtual bool IsBannerReady() = 0;
    virtual bool IsRewardAdsReady() = 0;
    virtual bool IsFullAdsReady() = 0;
};
