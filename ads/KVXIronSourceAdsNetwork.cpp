/*
 * Turns ad requests into AdService calls and the service's events back into the caller's actions.
 * A request stores its success and failure actions under a fresh number, then shows an ad that is
 * ready or fails at once. A later reward, close or failure event runs one of the two actions and
 * clears both, so events that follow find nothing to run. The handlers are registered only while
 * the component is enabled, so it must be enabled before a show if the service's answer is to
 * arrive. Banner and offerwall events are only logged.
 */
#include "ads/KVXIronSourceAdsNetwork.h"

#include <utility>

#include "ads/AdKeySettings.h"

namespace {

using engine::AdBannerPosition;
using engine::AdBannerSize;
using engine::AdError;
using engine::AdService;

constexpr const char* kTag = "[KVXIronSource] ";

void Note(const std::string& text) {
    engine::Log::Info(kTag + text);
}

// Spelled out because std::to_string would turn a bool into 1 or 0.
std::string Flag(bool value) {
    return value ? "true" : "false";
}

std::string Failure(const std::string& event, const AdError& error) {
    return "I got " + event + ", code :  " + std::to_string(error.code) +
           ", description : " + error.description;
}

// The demand-only events also carry an instance id, which goes in front of the code.
std::string Failure(const std::string& event, const std::string& instanceId, const AdError& error) {
    return "I got " + event + " for instance " + instanceId + ", code :  " + std::to_string(error.code) +
           ", description : " + error.description;
}

// A key that is not there counts as 0: credits holding only "credits" = 5 give 5 for "credits" and
// 0 for "totalCredits". The lookup uses find because the map is const and operator[] would have to
// insert.
int Credit(const engine::AdCredits& credits, const char* key) {
    const auto found = credits.find(key);
    return found == credits.end() ? 0 : found->second;
}

}  // namespace

// The key is copied at construction and handed over only in Init, so a scene that sets its own
// must do so before Init runs.
KVXIronSourceAdsNetwork::KVXIronSourceAdsNetwork()
    : AppKey(Orvik::AdKeySettings::Get().frameworkIronSourceAppKey) {}

void KVXIronSourceAdsNetwork::Init() {
    Note("IronSource.Agent.validateIntegration");
    AdService::ValidateIntegration();
    Note("engine version " + AdService::EngineVersion());
    Note("IronSource.Agent.init");
    AdService::Init(AppKey);
    AdService::ValidateIntegration();
    AdService::ShouldTrackNetworkState(true);
}

// A fixed answer: the banner events are only logged, so no banner state is kept to report here.
bool KVXIronSourceAdsNetwork::IsBannerReady() {
    return false;
}

bool KVXIronSourceAdsNetwork::IsFullAdsReady() {
    return AdService::IsInterstitialReady();
}

// Accepts the same two kinds of ad that ShowRewardAds tries, so a ready interstitial alone is
// enough for true.
bool KVXIronSourceAdsNetwork::IsRewardAdsReady() {
    return AdService::IsRewardedVideoAvailable() || AdService::IsInterstitialReady();
}

// Interstitial and rewarded video are requested only when none is ready; the banner is loaded on
// each call, at the bottom.
void KVXIronSourceAdsNetwork::LoadAds() {
    if (!AdService::IsInterstitialReady()) AdService::LoadInterstitial();
    if (!AdService::IsRewardedVideoAvailable()) AdService::LoadRewardedVideo();
    AdService::LoadBanner(AdBannerSize::Banner, AdBannerPosition::Bottom);
}

// Showing is done by loading: there is no separate show call, and the position is chosen anew each
// time.
void KVXIronSourceAdsNetwork::ShowBanner(bool isBottom) {
    AdService::LoadBanner(AdBannerSize::Banner, isBottom ? AdBannerPosition::Bottom : AdBannerPosition::Top);
}

// Replaces whatever request was still waiting; neither action of the replaced one will run.
void KVXIronSourceAdsNetwork::Store(std::function<void()> complete, std::function<void()> fail) {
    onComplete = std::move(complete);
    onFail = std::move(fail);
    // Counting starts at 1, which leaves 0 free to mean that nothing is waiting. Numbers are not
    // reused, so a late check can tell an old request from a new one.
    _request = ++_requestCount;
}

// Ends the request with success. A second event for the same ad finds an empty action and changes
// nothing, which keeps each action to one run at most.
void KVXIronSourceAdsNetwork::RunComplete() {
    // The action is moved to a local and its field emptied first, because the action may itself
    // start a new request. If request 3 were cleared after its action had stored request 4, the
    // new request would be lost.
    std::function<void()> action = std::exchange(onComplete, nullptr);
    onFail = nullptr;
    _request = 0;
    if (action) action();
}

// The mirror of RunComplete: takes the failure action out, clears the rest, then runs it.
void KVXIronSourceAdsNetwork::RunFail() {
    std::function<void()> action = std::exchange(onFail, nullptr);
    onComplete = nullptr;
    _request = 0;
    if (action) action();
}

// The same action is stored for success and failure, so the caller's flow goes on whether the ad
// is closed, fails to show or was never ready.
void KVXIronSourceAdsNetwork::ShowFullAds(std::function<void()> nextAction) {
    Store(nextAction, nextAction);
    if (AdService::IsInterstitialReady()) {
        AdService::ShowInterstitial();
        return;
    }
    // With nothing ready the action runs inside this call, before ShowFullAds returns.
    RunFail();
}

void KVXIronSourceAdsNetwork::ShowRewardAds(std::function<void()> completeAction,
                                            std::function<void()> failAction) {
    // Stored before the show call, so that an event raised during that call already finds its
    // request.
    Store(std::move(completeAction), std::move(failAction));
    if (AdService::IsRewardedVideoAvailable()) {
        AdService::ShowRewardedVideo();
        return;
    }
    // An interstitial stands in when no rewarded video is available. It brings no reward event, so
    // its close is what runs the success action.
    if (AdService::IsInterstitialReady()) {
        AdService::ShowInterstitial();
        return;
    }
    // Neither kind is ready: the failure action runs before this method returns.
    RunFail();
}

// A reward may follow the close within the same dispatch; one frame later, a request still
// waiting was closed without it.
engine::Routine KVXIronSourceAdsNetwork::FailIfUnrewarded(std::uint64_t request) {
    // The wait gives a reward event that comes after the close time to run the success action and
    // reset the number.
    co_await engine::Wait::NextFrame{};
    // If request 3 was closed, the number is still 3 when no reward came, 0 when it was rewarded,
    // and 4 when another request has followed; only the first case fails. The test against 0 keeps
    // an idle state from matching.
    if (_request == request && request != 0) RunFail();
}

void KVXIronSourceAdsNetwork::OnEnabled() {
    SubscribeAll();
}

// Only the handlers go; a request still waiting keeps its stored actions and number.
void KVXIronSourceAdsNetwork::OnDisabled() {
    Unsubscribe();
}

void KVXIronSourceAdsNetwork::OnDestroyed() {
    Unsubscribe();
}

void KVXIronSourceAdsNetwork::OnAppPause(bool paused) {
    Note("OnApplicationPause = " + Flag(paused));
    AdService::OnAppPause(paused);
}

// Emptying the list makes a repeated call harmless, as when the component is disabled and then
// destroyed.
void KVXIronSourceAdsNetwork::Unsubscribe() {
    for (const auto& remove : _subscriptions) remove();
    _subscriptions.clear();
}

// Dropping the old handlers first keeps each event registered once, even if the component is
// enabled twice in a row; otherwise each event would be logged twice.
void KVXIronSourceAdsNetwork::SubscribeAll() {
    Unsubscribe();
    Subscribe(AdService::events().sdkInitializationCompleted,
              [] { Note("I got SdkInitializationCompletedEvent"); });
    SubscribeRewarded();
    SubscribeDemandOnly();
    SubscribeOfferwall();
    SubscribeInterstitial();
    SubscribeBannerAndImpressions();
}

void KVXIronSourceAdsNetwork::SubscribeRewarded() {
    engine::AdEvents& events = AdService::events();
    // The handlers hold this reference and test it before use, since an event can arrive long
    // after this method has returned.
    const engine::Ref<KVXIronSourceAdsNetwork> self(this);
    Subscribe(events.rewardedVideoOpened, [] { Note("I got RewardedVideoAdOpenedEvent"); });
    Subscribe(events.rewardedVideoClosed, [self] {
        Note("I got RewardedVideoAdClosedEvent");
        // The number is taken at the close, so the check one frame later concerns this request and
        // not a newer one. If the reward came first the number is already 0 and no check is
        // started.
        if (self && self->_request != 0) self->StartRoutine(self->FailIfUnrewarded(self->_request));
    });
    Subscribe(events.rewardedVideoAvailabilityChanged, [](bool available) {
        Note("I got RewardedVideoAvailabilityChangedEvent, value = " + Flag(available));
    });
    Subscribe(events.rewardedVideoStarted, [] { Note("I got RewardedVideoAdStartedEvent"); });
    Subscribe(events.rewardedVideoEnded, [] { Note("I got RewardedVideoAdEndedEvent"); });
    // Works in either order with the close: a reward that comes first leaves the close nothing to
    // check, and one that follows within the frame resets the number before the check looks at it.
    Subscribe(events.rewardedVideoRewarded, [self](engine::AdPlacement placement) {
        if (self) self->RunComplete();
        Note("I got RewardedVideoAdRewardedEvent, amount = " + std::to_string(placement.rewardAmount) +
             " name = " + placement.rewardName);
    });
    Subscribe(events.rewardedVideoShowFailed, [self](AdError error) {
        Note(Failure("RewardedVideoAdShowFailedEvent", error));
        if (self) self->RunFail();
    });
    Subscribe(events.rewardedVideoClicked, [](engine::AdPlacement placement) {
        Note("I got RewardedVideoAdClickedEvent, name = " + placement.rewardName);
    });
    // A failed load also ends a waiting request with failure; with none stored, RunFail has no
    // action to run and the event is only logged.
    Subscribe(events.rewardedVideoLoadFailed, [self](AdError error) {
        if (self) self->RunFail();
        Note(Failure("RewardedVideoAdLoadFailedEvent", error));
    });
}

void KVXIronSourceAdsNetwork::SubscribeDemandOnly() {
    engine::AdEvents& events = AdService::events();
    const engine::Ref<KVXIronSourceAdsNetwork> self(this);
    // Builds a handler that logs the event name with the instance id. It keeps just the pointer to
    // the name, which works because the names passed are string literals and live as long as the
    // program.
    auto instance = [](const char* event) {
        return [event](std::string id) { Note(std::string("I got ") + event + " for instance " + id); };
    };
    auto failure = [](const char* event) {
        return [event](std::string id, AdError error) { Note(Failure(event, id, error)); };
    };
    Subscribe(events.demandOnlyRewardedOpened, instance("DemandOnlyRewardedVideoAdOpenedEvent"));
    Subscribe(events.demandOnlyRewardedClosed, instance("DemandOnlyRewardedVideoAdClosedEvent"));
    Subscribe(events.demandOnlyRewardedLoaded, instance("DemandOnlyRewardedVideoAdLoadedEvent"));
    Subscribe(events.demandOnlyRewardedRewarded, instance("DemandOnlyRewardedVideoAdRewardedEvent"));
    Subscribe(events.demandOnlyRewardedShowFailed, failure("DemandOnlyRewardedVideoAdShowFailedEvent"));
    Subscribe(events.demandOnlyRewardedClicked, instance("DemandOnlyRewardedVideoAdClickedEvent"));
    Subscribe(events.demandOnlyRewardedLoadFailed, failure("DemandOnlyRewardedVideoAdLoadFailedEvent"));

    Subscribe(events.demandOnlyInterstitialReady, instance("DemandOnlyInterstitialAdReadyEvent"));
    Subscribe(events.demandOnlyInterstitialLoadFailed, failure("DemandOnlyInterstitialAdLoadFailedEvent"));
    // Of the demand-only events, only this failure and the interstitial close below answer a
    // request; the rest are logged.
    Subscribe(events.demandOnlyInterstitialShowFailed, [self](std::string id, AdError error) {
        if (self) self->RunFail();
        Note(Failure("DemandOnlyInterstitialAdShowFailedEvent", id, error));
    });
    Subscribe(events.demandOnlyInterstitialClicked, instance("DemandOnlyInterstitialAdClickedEvent"));
    Subscribe(events.demandOnlyInterstitialOpened, instance("DemandOnlyInterstitialAdOpenedEvent"));
    Subscribe(events.demandOnlyInterstitialClosed, [self](std::string id) {
        if (self) self->RunComplete();
        Note("I got DemandOnlyInterstitialAdClosedEvent for instance " + id);
    });
}

// These lines go straight to the log without the adapter's tag, so a search for the tag does not
// find them.
void KVXIronSourceAdsNetwork::SubscribeOfferwall() {
    engine::AdEvents& events = AdService::events();
    using engine::Log;
    Subscribe(events.offerwallClosed, [] { Log::Info("I got OfferwallClosedEvent"); });
    Subscribe(events.offerwallOpened, [] { Log::Info("I got OfferwallOpenedEvent"); });
    Subscribe(events.offerwallShowFailed, [](AdError error) {
        Log::Info("I got OfferwallShowFailedEvent, code :  " + std::to_string(error.code) +
                  ", description : " + error.description);
    });
    Subscribe(events.offerwallCredited, [](engine::AdCredits credits) {
        Log::Info("I got OfferwallAdCreditedEvent, current credits = " +
                  std::to_string(Credit(credits, "credits")) +
                  " totalCredits = " + std::to_string(Credit(credits, "totalCredits")));
    });
    Subscribe(events.offerwallCreditsFailed, [](AdError error) {
        Log::Info("I got GetOfferwallCreditsFailedEvent, code :  " + std::to_string(error.code) +
                  ", description : " + error.description);
    });
    Subscribe(events.offerwallAvailable,
              [](bool available) { Log::Info("I got OfferwallAvailableEvent, value = " + Flag(available)); });
}

// An interstitial request is settled by the close or by a failed show. Ready, opened and
// show-succeeded events are only logged, so the caller's action waits until the ad is gone.
void KVXIronSourceAdsNetwork::SubscribeInterstitial() {
    engine::AdEvents& events = AdService::events();
    const engine::Ref<KVXIronSourceAdsNetwork> self(this);
    Subscribe(events.interstitialReady, [] { Note("I got InterstitialAdReadyEvent"); });
    Subscribe(events.interstitialLoadFailed,
              [](AdError error) { Note(Failure("InterstitialAdLoadFailedEvent", error)); });
    Subscribe(events.interstitialShowSucceeded, [] { Note("I got InterstitialAdShowSucceededEvent"); });
    Subscribe(events.interstitialShowFailed, [self](AdError error) {
        Note(Failure("InterstitialAdShowFailedEvent", error));
        if (self) self->RunFail();
    });
    Subscribe(events.interstitialClicked, [] { Note("I got InterstitialAdClickedEvent"); });
    Subscribe(events.interstitialOpened, [] { Note("I got InterstitialAdOpenedEvent"); });
    // Serves both kinds of request: the next action of ShowFullAds, and the success action of
    // ShowRewardAds when an interstitial stood in for the video.
    Subscribe(events.interstitialClosed, [self] {
        Note("I got InterstitialAdClosedEvent");
        if (self) self->RunComplete();
    });
}

// None of these handlers touches the stored request, so they need no reference to the component.
void KVXIronSourceAdsNetwork::SubscribeBannerAndImpressions() {
    engine::AdEvents& events = AdService::events();
    Subscribe(events.bannerLoaded, [] { Note("I got BannerAdLoadedEvent"); });
    Subscribe(events.bannerLoadFailed,
              [](AdError error) { Note(Failure("BannerAdLoadFailedEvent", error)); });
    Subscribe(events.bannerClicked, [] { Note("I got BannerAdClickedEvent"); });
    Subscribe(events.bannerScreenPresented, [] { Note("I got BannerAdScreenPresentedEvent"); });
    Subscribe(events.bannerScreenDismissed, [] { Note("I got BannerAdScreenDismissedEvent"); });
    Subscribe(events.bannerLeftApplication, [] { Note("I got BannerAdLeftApplicationEvent"); });
    Subscribe(events.impressionSuccess, [](engine::AdImpressionData impression) {
        Note("I got ImpressionSuccessEvent ToString(): " + impression.ToString());
        Note("I got ImpressionSuccessEvent allData: " + impression.AllData());
    });
    Subscribe(events.impressionDataReady, [](engine::AdImpressionData impression) {
        Note("I got ImpressionDataReadyEvent ToString(): " + impression.ToString());
        Note("I got ImpressionDataReadyEvent allData: " + impression.AllData());
    });
}
