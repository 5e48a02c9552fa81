#pragma once
// The older ad layer's link to the ad-mediation service. It never starts the service itself (the
// facade does at app start); on its first frame it checks the integration, loads a banner and the
// first interstitial, subscribes to the service's events and passes the stored consent on. Both ad
// layers hear every service event; each answers only a request of its own that still waits.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ads/LevelDifficulty.h"
#include "ads/tools/PersistentSingleton.h"
#include "engine/core/Engine.h"
#include "engine/services/AdService.h"

class IronSourceController : public Tools::PersistentSingleton<IronSourceController> {
  public:
    void OnStart() override;
    void OnAppPause(bool paused) override;
    void OnDestroyed() override;

    void ShowInterstitialAd(std::function<void()> onReward, std::function<void()> onFail, int level,
                            LevelDifficulty difficulty = LevelDifficulty::Hard,
                            const std::string& where = "");
    void ShowRewarded(std::function<void()> onReward, std::function<void()> onFail, int level,
                      LevelDifficulty difficulty = LevelDifficulty::Hard, const std::string& where = "");
    void ShowBanner();
    void HideBanner();
    bool IsInterstitialReady();
    bool IsRewardedVideoReady();
    void LoadInterstitial();
    void LoadRewardedVideo();
    void ShowInterstitial();
    void ShowRewardedVideo();

    // Where the banner is loaded.
    engine::AdBannerPosition _positionBanner = engine::AdBannerPosition::Top;
    // Success and failure actions of the last shown request, until it is answered.
    std::function<void()> OnReward;
    std::function<void()> OnFail;

  private:
    void SubscribeBanner();
    void SubscribeInterstitial();
    void SubscribeRewarded();
    void BindHub();
    void StoreRequest(std::function<void()> onReward, std::function<void()> onFail);
    void StartCheckReward();
    engine::Routine CheckReward(std::uint64_t request);

    template <class... Args>
    void Subscribe(engine::Action<Args...>& list, typename engine::Action<Args...>::Handler handler) {
        const int token = list.Add(std::move(handler));
        _subscriptions.push_back([&list, token] { list.Remove(token); });
    }

    // The shown ad counts as watched.
    bool _isFinishWatchAds = false;
    // Number of the shown request waiting for its answer (0: none), and of the one being answered.
    std::uint64_t _waitingRequest = 0;
    std::uint64_t _answeringRequest = 0;
    std::uint64_t _requestCount = 0;
    // Removes one subscription this controller made on the service.
    std::vector<std::function<void()>> _subscriptions;
};
