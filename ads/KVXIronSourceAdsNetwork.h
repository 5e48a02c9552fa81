#pragma once
// The framework's ad adapter over the ad-mediation service, for a scene that carries it. While
// enabled it listens to the service's events (and stops when disabled or destroyed), logs nearly
// every one, and answers the last request: each request's actions run at most once.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ads/IKVXAdsNetwork.h"
#include "engine/core/Engine.h"
#include "engine/services/AdService.h"

class KVXIronSourceAdsNetwork : public engine::Component, public IKVXAdsNetwork {
  public:
    // The service's app key; the framework key of the ad key settings unless the scene sets another.
    // Never logged.
    std::string AppKey;
    // Success and failure actions of the last request, until one of them runs.
    std::function<void()> onComplete;
    std::function<void()> onFail;

    KVXIronSourceAdsNetwork();

    void Init() override;
    void ShowFullAds(std::function<void()> nextAction) override;
    void ShowRewardAds(std::function<void()> completeAction, std::function<void()> failAction) override;
    void ShowBanner(bool isBottom) override;
    void LoadAds() override;
    bool IsBannerReady() override;
    bool IsRewardAdsReady() override;
    bool IsFullAdsReady() override;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnAppPause(bool paused) override;
    std::string TypeName() const override { return "KVXIronSourceAdsNetwork"; }

  private:
    void Store(std::function<void()> complete, std::function<void()> fail);
    void RunComplete();
    void RunFail();
    engine::Routine FailIfUnrewarded(std::uint64_t request);
    void SubscribeAll();
    void SubscribeRewarded();
    void SubscribeDemandOnly();
    void SubscribeOfferwall();
    void SubscribeInterstitial();
    void SubscribeBannerAndImpressions();
    void Unsubscribe();

    template <class... Args>
    void Subscribe(engine::Action<Args...>& list, typename engine::Action<Args...>::Handler handler) {
        const int token = list.Add(std::move(handler));
        _subscriptions.push_back([&list, token] { list.Remove(token); });
    }

    // Number of the request whose actions are stored (0: none).
    std::uint64_t _request = 0;
    std::uint64_t _requestCount = 0;
    std::vector<std::function<void()>> _subscriptions;
};
