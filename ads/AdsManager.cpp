/*
 * Turns back-end events into answers for the games. OnCreate makes the back-end; OnStart
 * initialises it and fills the static hub with callbacks. A show call stores the caller's two
 * actions under a new number and starts the ad. Hub events later set _isFinishWatchAds and call
 * StartCheckReward, whose routine waits a frame and runs the action that the flag selects.
 * Interstitial and rewarded ads share this flag and the single stored request, so a newer shown ad
 * replaces the older pair.
 */
#include "ads/AdsManager.h"

#include <utility>

#include "ads/AdAnalytics.h"
#include "ads/AdsServices.h"
#include "ads/ConfigResource.h"
#include "ads/IronSourceAds.h"

namespace Orvik::Ads {
namespace {

IAdAnalytics& Analytics() {
    return AdAnalytics::Get();
}

}  // namespace

void AdsManager::OnCreate() {
    _ads = std::make_unique<IronSourceAds>();
    PersistentSingleton<AdsManager>::OnCreate();
}

void AdsManager::OnStart() {
    if (!_ads) return;
    // A ConfigParseError in one step skips the steps after it. BindHub is the last, so the hub
    // gets its callbacks only after the back-end was set up.
    try {
        _ads->Init();
        if (_ads->UseBanner()) _ads->InitBanner();
        _ads->InitInterstitial();
        _ads->InitRewardedVideo();
        BindHub();
    } catch (const ConfigParseError& error) {
        engine::Log::Error(std::string("AdsManager: the ad start-up stopped: ") + error.what());
    }
}

void AdsManager::BindHub() {
    AdHubFields& hub = AdsServices::hub();
    // The hub is static and can outlive this object, so callbacks that touch the manager hold a
    // Ref and test it first. Those that only log need none.
    const engine::Ref<AdsManager> self(this);
    hub.OnInterstitialAdOpenEvent = [] {
        Analytics().LogInterstitialAdDisplayedEvent();
        Analytics().LogAdOpenCustomEvent(InterstitialAdType);
    };
    hub.OnInterstitialAdCloseEvent = [self] {
        if (!self) return;
        // An interstitial has no reward event, so its close alone counts as watched and leads to
        // onReward.
        self->_isFinishWatchAds = true;
        Analytics().LogAdCompleteCustomEvent(InterstitialAdType);
        self->StartCheckReward();
    };
    hub.OnInterstitialAdReadyEvent = [] { Analytics().LogInterstitialAdApiCalledEvent(); };
    hub.OnInterstitialAdShowFailedEvent = [self] {
        if (!self) return;
        self->_isFinishWatchAds = false;
        self->StartCheckReward();
    };
    hub.OnRewardedAdOpenEvent = [] {
        Analytics().LogRewardedAdDisplayedEvent();
        Analytics().LogAdOpenCustomEvent(RewardedAdType);
    };
    // The close leaves the flag alone: only the reward event sets it for a rewarded video, so
    // closing without a reward ends in onFail.
    hub.OnRewardedAdCloseEvent = [self] {
        if (self) self->StartCheckReward();
    };
    hub.OnRewardedAdReadyEvent = [] { Analytics().LogRewardedAdApiCalledEvent(); };
    hub.OnRewardedAdLoadFailedEvent = [self] {
        if (self && self->_ads) self->_ads->LoadRewardedVideo();
    };
    hub.OnRewardedAdRewardedEvent = [self] {
        if (!self) return;
        self->_isFinishWatchAds = true;
        Analytics().LogRewardedAdCompleteEvent();
        Analytics().LogAdCompleteCustomEvent(RewardedAdType);
    };
    hub.OnRewardedAdShowFailedEvent = [self] {
        if (!self) return;
        self->_isFinishWatchAds = false;
        self->StartCheckReward();
    };
}

void AdsManager::StoreRequest(std::function<void()> onReward, std::function<void()> onFail) {
    OnReward = std::move(onReward);
    OnFail = std::move(onFail);
    // Numbers start at 1 because 0 means that no request is waiting.
    _waitingRequest = ++_requestCount;
}

void AdsManager::ShowInterstitialAd(std::function<void()> onReward, std::function<void()> onFail, int level,
                                    LevelDifficulty difficulty, const std::string& where) {
    Analytics().LogInterstitialAdCallEvent();
    _isFinishWatchAds = false;
    if (_ads && _ads->IsInterstitialReady()) {
        // Stored before the ad is shown: if the back-end raised an event inside the show call,
        // StartCheckReward would find no waiting request and drop it.
        StoreRequest(std::move(onReward), std::move(onFail));
        _ads->ShowInterstitial();
        Analytics().LogAdShowMinorCustomEvent(InterstitialAdType, where);
        Analytics().LogAdShowCustomEvent(InterstitialAdType, level, difficulty, where);
        return;
    }
    // Nothing was stored on this path, so the caller's failure action runs directly. The load
    // requested here can serve a later call.
    if (_ads) _ads->LoadInterstitial();
    if (onFail) onFail();
}

void AdsManager::ShowRewardedAd(std::function<void()> onReward, std::function<void()> onFail, int level,
                                LevelDifficulty difficulty, const std::string& where) {
    Analytics().LogRewardedAdCallEvent();
    if (!_ads || !_ads->IsRewardedVideoReady()) {
        // The whole request moves to the interstitial path, which logs its own call event too, so
        // one rewarded request can count as both kinds of call.
        ShowInterstitialAd(std::move(onReward), std::move(onFail), level, difficulty, where);
        return;
    }
    _isFinishWatchAds = false;
    StoreRequest(std::move(onReward), std::move(onFail));
    _ads->ShowRewardedVideo();
    Analytics().LogAdShowMinorCustomEvent(RewardedAdType, where);
    Analytics().LogAdShowCustomEvent(RewardedAdType, level, difficulty, where);
}

void AdsManager::ShowInterstitialAdCustom(std::function<void()> onReward, std::function<void()> onFail,
                                          int level, LevelDifficulty difficulty, const std::string& where) {
    ShowInterstitialAd(std::move(onReward), std::move(onFail), level, difficulty, where);
}

bool AdsManager::IsRewardedAdReady() {
    return _ads && _ads->IsRewardedVideoReady();
}
bool AdsManager::IsInterstitialAdReady() {
    return _ads && _ads->IsInterstitialReady();
}

void AdsManager::ShowBanner() {
    if (_ads && _ads->UseBanner()) _ads->ShowBanner();
}

void AdsManager::ShowBannerCustom() {
    ShowBanner();
}

void AdsManager::HideBanner() {
    if (_ads && _ads->UseBanner()) _ads->HideBanner();
}

void AdsManager::StartCheckReward() {
    // A second closing or failure event for the same request starts no second routine. With
    // request 4 waiting, the first event sets _answeringRequest to 4 and the next one returns
    // here.
    if (_waitingRequest == 0 || _answeringRequest == _waitingRequest) return;
    _answeringRequest = _waitingRequest;
    StartRoutine(CheckReward(_waitingRequest));
}

engine::Routine AdsManager::CheckReward(std::uint64_t request) {
    // The flag is read only after this wait, so a reward event that arrives just after the close,
    // within the same frame, still counts.
    co_await engine::Wait::NextFrame{};
    // A newer shown request has taken the stored pair; this answer has nothing left to run.
    if (_waitingRequest != request) co_return;
    // The number is cleared and the actions are moved out before either runs, because an action
    // may show another ad. If the answer to request 1 shows request 2, the new pair is stored in
    // empty fields and is not touched here.
    _waitingRequest = 0;
    const auto onReward = std::exchange(OnReward, nullptr);
    const auto onFail = std::exchange(OnFail, nullptr);
    if (_isFinishWatchAds) {
        if (onReward) onReward();
    } else if (onFail) {
        onFail();
    }
}

void AdsManager::OnAppPause(bool paused) {
    if (_ads) _ads->OnPause(paused);
}

void AdsManager::OnDestroyed() {
    if (!_ads) return;
    _ads->OnDestroy();
    // From here on the null checks apply: show calls run onFail at once, and the ready queries
    // return false.
    _ads.reset();
}

}  // namespace Orvik::Ads
