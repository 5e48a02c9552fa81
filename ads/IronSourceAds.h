#pragma once
// The ad back-end the facade binds: it drives the device's ad-mediation service and passes the
// service's events on to the facade's hub.
#include <functional>
#include <memory>
#include <vector>

#include "ads/IAdvertisement.h"
#include "ads/IronSourceConfigureData.h"
#include "engine/core/Action.h"

namespace Orvik::Ads {

class IronSourceAds : public IAdvertisement {
  public:
    IronSourceAds() = default;
    ~IronSourceAds() override;
    IronSourceAds(const IronSourceAds&) = delete;
    IronSourceAds& operator=(const IronSourceAds&) = delete;

    IConfigureData* ConfigureData() override;
    bool UseBanner() const override { return _useBanner; }
    void Init() override;
    void InitBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    void InitInterstitial() override;
    bool IsInterstitialReady() override;
    void LoadInterstitial() override;
    void ShowInterstitial() override;
    void InitRewardedVideo() override;
    bool IsRewardedVideoReady() override;
    void LoadRewardedVideo() override;
    void ShowRewardedVideo() override;
    void OnPause(bool pause) override;
    void OnDestroy() override;

  private:
    template <class... Args>
    void Subscribe(engine::Action<Args...>& list, typename engine::Action<Args...>::Handler handler) {
        const int token = list.Add(std::move(handler));
        _subscriptions.push_back([&list, token] { list.Remove(token); });
    }
    void LoadBannerAtPosition();

    std::unique_ptr<IronSourceConfigureData> _configureData;
    bool _useBanner = false;
    Orvik::BannerPosition _position = Orvik::BannerPosition::Top;
    // Removes one subscription this back-end made on the service.
    std::vector<std::function<void()>> _subscriptions;
};

}  // namespace Orvik::Ads
