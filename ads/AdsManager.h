#pragma once
// The one entry through which games ask for interstitial, rewarded and banner ads. It lives on a
// persistent object made before the first scene, binds the ad back-end, and turns each shown ad
// into exactly one of the caller's two actions, run one frame after the ad closed (or failed to
// show). With nothing ready, the failure action runs inside the call.
//
// Answers come a frame or more after the request, when the scene that asked may be gone: wrap
// actions that touch an object with OwnedAction so they do nothing once it is destroyed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ads/IAdvertisement.h"
#include "ads/LevelDifficulty.h"
#include "ads/PersistentSingleton.h"
#include "engine/core/Engine.h"

namespace Orvik::Ads {

// `action`, run only while `owner` lives.
template <class T>
std::function<void()> OwnedAction(T* owner, std::function<void()> action) {
    return [ref = engine::Ref<T>(owner), action = std::move(action)] {
        if (ref && action) action();
    };
}

class AdsManager : public Orvik::PersistentSingleton<AdsManager> {
  public:
    static constexpr const char* BannerAdType = "banner";
    static constexpr const char* RewardedAdType = "rewarded_video";
    static constexpr const char* InterstitialAdType = "interstitial";

    void OnCreate() override;
    void OnStart() override;
    void OnAppPause(bool paused) override;
    void OnDestroyed() override;

    // A rewarded video, or an interstitial when none is ready.
    void ShowRewardedAd(std::function<void()> onReward, std::function<void()> onFail, int level,
                        LevelDifficulty difficulty = LevelDifficulty::Normal, const std::string& where = "");
    void ShowInterstitialAd(std::function<void()> onReward, std::function<void()> onFail, int level,
                            LevelDifficulty difficulty = LevelDifficulty::Normal,
                            const std::string& where = "");
    void ShowInterstitialAdCustom(std::function<void()> onReward, std::function<void()> onFail, int level,
                                  LevelDifficulty difficulty = LevelDifficulty::Normal,
                                  const std::string& where = "");
    bool IsRewardedAdReady();
    bool IsInterstitialAdReady();
    void ShowBanner();
    void ShowBannerCustom();
    void HideBanner();

    // The bound back-end (none once destroyed).
    IAdvertisement* advertisement() const { return _ads.get(); }

    // Success and failure actions of the last shown request, until it is answered.
    std::function<void()> OnReward;
    std::function<void()> OnFail;

  private:
    void BindHub();
    void StoreRequest(std::function<void()> onReward, std::function<void()> onFail);
    // Starts the answer for the shown request, if one is waiting and not yet being answered.
    void StartCheckReward();
    engine::Routine CheckReward(std::uint64_t request);

    std::unique_ptr<IAdvertisement> _ads;
    // The shown ad counts as watched.
    bool _isFinishWatchAds = false;
    // Number of the shown request waiting for its answer (0: none), and of the one being answered.
    std::uint64_t _waitingRequest = 0;
    std::uint64_t _answeringRequest = 0;
    std::uint64_t _requestCount = 0;
};

}  // namespace Orvik::Ads
