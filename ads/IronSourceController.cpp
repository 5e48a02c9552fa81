/*
 * Shows ads on request and answers a shown request through one of its two callbacks, a frame after
 * the ad ends. AdService events go through the hub fields that BindHub fills, return as
 * StartCheckReward and finish in the CheckReward routine. _waitingRequest numbers the request
 * still owed an answer, 0 meaning none, and _isFinishWatchAds chooses between OnReward and OnFail.
 * OnStart must run first, because it makes both the subscriptions and the hub handlers.
 */
#include "ads/IronSourceController.h"

#include <utility>

#include "ads/tools/AdsServices.h"
#include "engine/store/Prefs.h"

namespace {

using engine::AdError;
using engine::AdPlacement;
using engine::AdService;
using engine::Log;

void Log(std::string_view event) {
    Log::Info("[IronSource] " + std::string(event));
}

// Returns a reference, so the handlers BindHub assigns are the ones the event handlers later
// raise.
Orvik::AdHubFields& Hub() {
    return Tools::Ads::AdsServices::hub();
}

}  // namespace

void IronSourceController::OnStart() {
    Log::Info(std::string("BannerPosition ") + engine::AdBannerPositionName(_positionBanner));
    AdService::ValidateIntegration();
    AdService::ShouldTrackNetworkState(true);
    AdService::LoadBanner(engine::AdBannerSize::Smart, _positionBanner);
    SubscribeBanner();
    SubscribeInterstitial();
    AdService::LoadInterstitial();
    SubscribeRewarded();
    BindHub();
    // A missing "npa" reads as 0 and gives consent; any other stored number, such as 1, withholds
    // it.
    AdService::SetConsent(engine::Prefs::GetInt("npa", 0) == 0);
}

void IronSourceController::SubscribeBanner() {
    const engine::Ref<IronSourceController> self(this);
    Subscribe(AdService::events().bannerLoadFailed, [self](AdError) {
        // The Ref is tested first because the handler reads the controller's banner position.
        if (self) AdService::LoadBanner(engine::AdBannerSize::Smart, self->_positionBanner);
    });
}

void IronSourceController::SubscribeInterstitial() {
    engine::AdEvents& events = AdService::events();
    Subscribe(events.interstitialOpened, [] {
        Log("OnInterstitialAdOpenEvent");
        Orvik::AdHubFields::Raise(Hub().OnInterstitialAdOpenEvent);
    });
    Subscribe(events.interstitialLoadFailed, [](AdError error) {
        Log("OnInterstitialAdLoadFailedEvent: " + error.ToString());
        AdService::LoadInterstitial();
    });
    Subscribe(events.interstitialShowFailed, [](AdError error) {
        Log("OnInterstitialAdShowFailedEvent: " + error.ToString());
        AdService::LoadInterstitial();
        Orvik::AdHubFields::Raise(Hub().OnInterstitialAdShowFailedEvent);
    });
    Subscribe(events.interstitialClicked, [] {});
    Subscribe(events.interstitialClosed, [] {
        Log("OnInterstitialAdCloseEvent");
        // The next interstitial is requested before the hub's close handler sets the answer going.
        AdService::LoadInterstitial();
        Orvik::AdHubFields::Raise(Hub().OnInterstitialAdCloseEvent);
    });
    Subscribe(events.interstitialReady, [] {
        Log("OnInterstitialAdReadyEvent");
        Orvik::AdHubFields::Raise(Hub().OnInterstitialAdReadyEvent);
    });
}

void IronSourceController::SubscribeRewarded() {
    engine::AdEvents& events = AdService::events();
    const engine::Ref<IronSourceController> self(this);
    // Ready, load failure and opening are only logged here; of the rewarded events, just close and
    // show failure are raised on the hub.
    Subscribe(events.rewardedVideoReady, [] { Log("OnRewardedAdReadyEvent"); });
    Subscribe(events.rewardedVideoLoadFailed, [](AdError) { Log("OnRewardedAdLoadFailedEvent"); });
    Subscribe(events.rewardedVideoOpened, [] { Log("OnRewardedAdOpenEvent"); });
    Subscribe(events.rewardedVideoClicked, [](AdPlacement) {});
    Subscribe(events.rewardedVideoClosed, [] {
        Log("OnRewardedAdCloseEvent");
        Orvik::AdHubFields::Raise(Hub().OnRewardedAdCloseEvent);
    });
    Subscribe(events.rewardedVideoAvailabilityChanged,
              [](bool) { Log("OnRewardedAdAvailabilityChangedEvent"); });
    Subscribe(events.rewardedVideoStarted, [] {});
    Subscribe(events.rewardedVideoEnded, [] {});
    Subscribe(events.rewardedVideoRewarded, [self](AdPlacement) {
        // Only marks the video as watched. The callback waits for the close event, which starts
        // the check.
        if (self) self->_isFinishWatchAds = true;
        Log("OnRewardedAdRewardedEvent");
    });
    Subscribe(events.rewardedVideoShowFailed,
              [](AdError) { Orvik::AdHubFields::Raise(Hub().OnRewardedAdShowFailedEvent); });
}

// Assigns the hub's fields, replacing any handlers they held. Those that use the controller test
// their Ref first, since the hub can outlast it.
void IronSourceController::BindHub() {
    Orvik::AdHubFields& hub = Hub();
    const engine::Ref<IronSourceController> self(this);
    const auto answer = [self](bool watched) {
        if (!self) return;
        // Set before the check starts, because CheckReward reads it to choose the callback.
        self->_isFinishWatchAds = watched;
        self->StartCheckReward();
    };
    hub.OnInterstitialAdOpenEvent = [] {};
    // Closing an interstitial counts as watched, so a request answered by one gets its reward.
    hub.OnInterstitialAdCloseEvent = [answer] { answer(true); };
    hub.OnInterstitialAdReadyEvent = [] {};
    hub.OnInterstitialAdShowFailedEvent = [answer] { answer(false); };
    hub.OnRewardedAdOpenEvent = [] {};
    // Leaves the flag alone, unlike the interstitial's close: it is true only if the rewarded
    // event came, so a video closed early leads to OnFail.
    hub.OnRewardedAdCloseEvent = [self] {
        if (self) self->StartCheckReward();
    };
    hub.OnRewardedAdReadyEvent = [] {};
    hub.OnRewardedAdLoadFailedEvent = [] {};
    hub.OnRewardedAdRewardedEvent = [] {};
    hub.OnRewardedAdShowFailedEvent = [answer] { answer(false); };
}

// Replaces any pair still waiting, whose callbacks are then dropped without being called. The new
// number lets CheckReward tell the two requests apart.
void IronSourceController::StoreRequest(std::function<void()> onReward, std::function<void()> onFail) {
    OnReward = std::move(onReward);
    OnFail = std::move(onFail);
    _waitingRequest = ++_requestCount;
}

void IronSourceController::ShowInterstitialAd(std::function<void()> onReward, std::function<void()> onFail,
                                              int /*level*/, LevelDifficulty /*difficulty*/,
                                              const std::string& /*where*/) {
    _isFinishWatchAds = false;
    if (AdService::IsInterstitialReady()) {
        // The callbacks are moved away only in this branch, so onFail is still usable in the other
        // one. They are stored before the show call, so an event it raises finds them.
        StoreRequest(std::move(onReward), std::move(onFail));
        AdService::ShowInterstitial();
    } else if (onFail) {
        // With nothing ready, the failure is answered at once, not a frame later.
        onFail();
    }
    // Runs in both cases, so a refused request also asks for an ad for the next time.
    AdService::LoadInterstitial();
}

void IronSourceController::ShowRewarded(std::function<void()> onReward, std::function<void()> onFail,
                                        int /*level*/, LevelDifficulty /*difficulty*/,
                                        const std::string& /*where*/) {
    if (AdService::IsRewardedVideoAvailable()) {
        // Clears the result of an earlier ad, which would otherwise reward a video closed early.
        _isFinishWatchAds = false;
        StoreRequest(std::move(onReward), std::move(onFail));
        AdService::ShowRewardedVideo();
        return;
    }
    // With no video available, an interstitial stands in and its close earns the reward. If that
    // is not ready either, onFail runs before this call returns.
    ShowInterstitialAd(std::move(onReward), std::move(onFail), 0, LevelDifficulty::Easy, "");
    LoadRewardedVideo();
}

void IronSourceController::ShowBanner() {
    AdService::DisplayBanner();
}
void IronSourceController::HideBanner() {
    AdService::HideBanner();
}
bool IronSourceController::IsInterstitialReady() {
    return AdService::IsInterstitialReady();
}
bool IronSourceController::IsRewardedVideoReady() {
    return AdService::IsRewardedVideoAvailable();
}
void IronSourceController::LoadInterstitial() {
    AdService::LoadInterstitial();
}
void IronSourceController::LoadRewardedVideo() {
    Log("RewardedAd automatically load");
}
// Stores no request, so if none is waiting, the ad's close finds _waitingRequest at 0 and no
// callback runs.
void IronSourceController::ShowInterstitial() {
    AdService::ShowInterstitial();
}
void IronSourceController::ShowRewardedVideo() {
    AdService::ShowRewardedVideo();
}

void IronSourceController::StartCheckReward() {
    // Stops when nothing is owed or a check for this request is already running. If request 3 is
    // closed twice within a frame, the second call finds _answeringRequest at 3 and returns.
    if (_waitingRequest == 0 || _answeringRequest == _waitingRequest) return;
    _answeringRequest = _waitingRequest;
    StartRoutine(CheckReward(_waitingRequest));
}

engine::Routine IronSourceController::CheckReward(std::uint64_t request) {
    // The flag is read only after this wait, so a rewarded event that arrives just after the close
    // still counts.
    co_await engine::Wait::NextFrame{};
    // A newer shown request has taken the stored pair; this answer has nothing left to run.
    if (_waitingRequest != request) co_return;
    // The number and both callbacks are cleared before either one runs, so a callback can show
    // another ad and store its own pair without losing it.
    _waitingRequest = 0;
    const auto onReward = std::exchange(OnReward, nullptr);
    const auto onFail = std::exchange(OnFail, nullptr);
    if (_isFinishWatchAds) {
        if (onReward) onReward();
    } else if (onFail) {
        onFail();
    }
}

void IronSourceController::OnAppPause(bool paused) {
    AdService::OnAppPause(paused);
}

void IronSourceController::OnDestroyed() {
    // Takes the list out before running the removers, so a repeated call removes nothing. The
    // hub's handlers stay in place and rely on their Ref test.
    const auto subscriptions = std::move(_subscriptions);
    _subscriptions.clear();
    for (const auto& remove : subscriptions) remove();
}
