/*
 * Simulates an ad service around one file-wide state: the app's calls are recorded, flip flags and
 * start timed loads, and their outcomes go into a queue as closures. Dispatch then handles button
 * presses, self-closing ads and finished loads, and fires the events that have come due.
 * Interstitials and banners load only on request, while rewarded videos load from Init on and
 * again after one closes or fails to show. Install sets the behaviour and hooks Dispatch into the
 * frame; until Dispatch runs, no load finishes and no event goes out.
 */
#include "engine/services/AdService.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/services/AdOverlay.h"

namespace engine {
namespace {

const AdError kNoFill{509, "No ads to show"};
const AdError kNotInitialized{508, "Init was not called"};
const AdError kShowFailed{520, "The ad could not be shown"};
const AdError kNothingLoaded{509, "Show called with no ad loaded"};
const AdError kAlreadyShowing{523, "Another ad is on screen"};

struct QueuedEvent {
    // The earliest frame whose dispatch may fire this; a later dispatch still picks it up.
    int dueFrame;
    std::function<void()> fire;
};

// A load in flight; it resolves at `readyAt` (real seconds since start-up).
struct PendingLoad {
    bool active = false;
    double readyAt = 0;
};

// Everything the service remembers sits in this one struct, so Reset can restore the start values
// by assigning a fresh one. A new field needs a default value here to take part in that.
struct ServiceState {
    AdBehaviour behaviour;
    AdEvents events;
    std::vector<AdCall> calls;
    std::vector<QueuedEvent> queue;
    bool initialized = false;
    std::string appKey;
    std::optional<bool> consent;

    PendingLoad interstitialLoad;
    bool interstitialLoaded = false;
    PendingLoad rewardedLoad;
    bool rewardedLoaded = false;
    PendingLoad bannerLoad;
    bool bannerLoaded = false;
    bool bannerDisplayed = false;
    AdBannerPosition bannerPosition = AdBannerPosition::Bottom;

    AdKind showing = AdKind::None;
    double shownAt = 0;
    // True from the start of a dispatch until its due events are collected: events queued then
    // still go out in this dispatch.
    bool collecting = false;
};

ServiceState state;
[[maybe_unused]] const bool registered = Statics::Register(&state, [] { AdService::Reset(); });

double Now() {
    return Time::realtimeSinceStartupAsDouble();
}

// In frame 10, a call from the app's update gets frame 11, while a button press or finished load
// handled inside frame 10's dispatch gets frame 10. An event handler that calls the service gets
// 11 again, because collecting is already false when handlers run.
int NextDispatchFrame() {
    return state.collecting ? Time::frameCount() : Time::frameCount() + 1;
}

void Queue(std::function<void()> fire, int delayFrames = 0) {
    state.queue.push_back({NextDispatchFrame() + delayFrames, std::move(fire)});
}

void Record(std::string name, std::string argument = {}) {
    state.calls.push_back({std::move(name), std::move(argument)});
}

const char* BoolText(bool value) {
    return value ? "true" : "false";
}

void StartLoad(PendingLoad& load, double delay) {
    load.active = true;
    load.readyAt = Now() + delay;
}

void StartRewardedLoad(double delay) {
    // Keeps one rewarded video at most loaded or on its way; a request in between leaves the
    // earlier ready time as it is.
    if (state.rewardedLoaded || state.rewardedLoad.active) return;
    StartLoad(state.rewardedLoad, delay);
}

void ResolveInterstitial() {
    state.interstitialLoad.active = false;
    // Initialization is checked when the load ends, not when it starts, so an Init that arrives
    // while the load is pending still lets it fill.
    if (!state.initialized) {
        Queue([] { state.events.interstitialLoadFailed(kNotInitialized); });
        return;
    }
    if (!state.behaviour.interstitialFill) {
        Queue([] { state.events.interstitialLoadFailed(kNoFill); });
        return;
    }
    state.interstitialLoaded = true;
    Queue([] { state.events.interstitialReady(); });
}

void ResolveRewarded() {
    // Has to be cleared before the retry below, since StartRewardedLoad ignores requests while a
    // load is active and the retry would be lost. There is no check for initialization because
    // rewarded loads start only from Init or from calls that depend on it.
    state.rewardedLoad.active = false;
    if (!state.behaviour.rewardedFill) {
        Queue([] { state.events.rewardedVideoLoadFailed(kNoFill); });
        StartRewardedLoad(state.behaviour.rewardedRetrySeconds);
        return;
    }
    state.rewardedLoaded = true;
    Queue([] {
        state.events.rewardedVideoAvailabilityChanged(true);
        state.events.rewardedVideoReady();
    });
}

void ResolveBanner() {
    state.bannerLoad.active = false;
    if (!state.initialized || !state.behaviour.bannerFill) {
        const AdError error = state.initialized ? kNoFill : kNotInitialized;
        // The error is captured by value, so the event reports the reason found now even if Init
        // runs before it fires.
        Queue([error] { state.events.bannerLoadFailed(error); });
        return;
    }
    state.bannerLoaded = true;
    Queue([] { state.events.bannerLoaded(); });
}

// Each kind resolves at most once per dispatch, so a retry with a delay of 0 waits for the next
// one.
void ResolveLoads() {
    const double now = Now();
    if (state.interstitialLoad.active && state.interstitialLoad.readyAt <= now) ResolveInterstitial();
    if (state.rewardedLoad.active && state.rewardedLoad.readyAt <= now) ResolveRewarded();
    if (state.bannerLoad.active && state.bannerLoad.readyAt <= now) ResolveBanner();
}

void PutOnScreen(AdKind kind) {
    state.showing = kind;
    state.shownAt = Now();
    // Must be paired with TakeOffScreen, or the game's input stays swallowed after the ad is gone.
    Input::SetSwallowed(true);
}

void TakeOffScreen() {
    state.showing = AdKind::None;
    Input::SetSwallowed(false);
}

// Takes the order as a parameter so that SkipAd can force NoReward whatever the behaviour says.
// The ad leaves the screen before its events fire, so a handler for the close already sees nothing
// showing.
void CloseRewarded(AdRewardOrder order) {
    TakeOffScreen();
    switch (order) {
        case AdRewardOrder::RewardThenClose:
            Queue([] {
                state.events.rewardedVideoEnded();
                state.events.rewardedVideoRewarded(AdPlacement{});
                state.events.rewardedVideoClosed();
            });
            break;
        case AdRewardOrder::CloseThenReward:
            Queue([] {
                state.events.rewardedVideoEnded();
                state.events.rewardedVideoClosed();
                state.events.rewardedVideoRewarded(AdPlacement{});
            });
            break;
        case AdRewardOrder::RewardLate:
            Queue([] {
                state.events.rewardedVideoEnded();
                state.events.rewardedVideoClosed();
            });
            // The close fires at the next due dispatch and the reward two frames after it: a close
            // due in frame 10 puts the reward in frame 12.
            Queue([] { state.events.rewardedVideoRewarded(AdPlacement{}); }, 2);
            break;
        case AdRewardOrder::NoReward:
            Queue([] { state.events.rewardedVideoClosed(); });
            break;
    }
    StartRewardedLoad(state.behaviour.loadSeconds);
}

void AutoClose() {
    if (!state.behaviour.autoClose || state.showing == AdKind::None) return;
    if (state.showing == AdKind::Interstitial && AdService::closeEnabled()) AdService::CloseAd();
    // Waits for the reward rather than for closeEnabled, which can come first (2 seconds against 5
    // by default), so a video that closes itself was watched to its end.
    if (state.showing == AdKind::RewardedVideo && AdService::rewardEarned()) AdService::CloseAd();
}

}  // namespace

const char* AdBannerSizeName(AdBannerSize size) {
    return size == AdBannerSize::Smart ? "SMART" : "BANNER";
}

const char* AdBannerPositionName(AdBannerPosition position) {
    switch (position) {
        case AdBannerPosition::Top:
            return "TOP";
        case AdBannerPosition::Bottom:
            return "BOTTOM";
    }
    return "UNKNOWN";
}

void AdService::Install(std::string_view mode) {
    auto behaviour = AdBehaviour::ForMode(mode.empty() ? "fill" : mode);
    if (!behaviour) {
        Log::Error("Ad service: unknown mode '" + std::string(mode) + "'; ads fill");
        behaviour = AdBehaviour{};
    }
    // With no window there is no one to press close.
    behaviour->autoClose = Application::isHeadless();
    state.behaviour = *behaviour;
    Frame::AddHook(FrameHook::Services, [] { Dispatch(); });
    AdOverlay::Install();
}

// The record carries no argument, which keeps the key out of the call list. A second Init is
// recorded too but changes neither the key nor the loads.
void AdService::Init(std::string_view appKey) {
    Record("init");
    if (state.initialized) return;
    state.initialized = true;
    state.appKey = std::string(appKey);
    StartRewardedLoad(state.behaviour.loadSeconds);
}

void AdService::ValidateIntegration() {
    Record("validateIntegration");
}
void AdService::ShouldTrackNetworkState(bool track) {
    Record("shouldTrackNetworkState", BoolText(track));
}

void AdService::SetConsent(bool consent) {
    Record("setConsent", BoolText(consent));
    state.consent = consent;
}

void AdService::OnAppPause(bool paused) {
    Record("onApplicationPause", BoolText(paused));
}

void AdService::LoadBanner(AdBannerSize size, AdBannerPosition position) {
    Record("loadBanner", std::string(AdBannerSizeName(size)) + " " + AdBannerPositionName(position));
    // Set before the early return, so a repeated call moves a banner that is already loaded or
    // loading; the size goes only into the record.
    state.bannerPosition = position;
    if (state.bannerLoaded || state.bannerLoad.active) return;
    StartLoad(state.bannerLoad, state.behaviour.loadSeconds);
}

void AdService::DisplayBanner() {
    Record("displayBanner");
    // May come before the load has finished: the banner appears once it is both loaded and
    // displayed, and hiding it keeps it loaded.
    state.bannerDisplayed = true;
}

void AdService::HideBanner() {
    Record("hideBanner");
    state.bannerDisplayed = false;
}

void AdService::LoadInterstitial() {
    Record("loadInterstitial");
    if (state.interstitialLoaded || state.interstitialLoad.active) return;
    StartLoad(state.interstitialLoad, state.behaviour.loadSeconds);
}

bool AdService::IsInterstitialReady() {
    // Queries count as calls as well, so polling this every frame lengthens the recorded list.
    Record("isInterstitialReady");
    return state.interstitialLoaded && state.showing == AdKind::None;
}

void AdService::ShowInterstitial() {
    Record("showInterstitial");
    if (state.showing != AdKind::None) {
        Queue([] { state.events.interstitialShowFailed(kAlreadyShowing); });
        return;
    }
    if (!state.interstitialLoaded) {
        Queue([] { state.events.interstitialShowFailed(kNothingLoaded); });
        return;
    }
    // The loaded ad is spent before the failure check, so a failed show uses it up too. Nothing
    // reloads an interstitial by itself; the app has to call LoadInterstitial again.
    state.interstitialLoaded = false;
    if (state.behaviour.showFails) {
        Queue([] { state.events.interstitialShowFailed(kShowFailed); });
        return;
    }
    PutOnScreen(AdKind::Interstitial);
    Queue([] {
        state.events.interstitialOpened();
        state.events.interstitialShowSucceeded();
    });
}

bool AdService::IsRewardedVideoAvailable() {
    Record("isRewardedVideoAvailable");
    return state.rewardedLoaded && state.showing == AdKind::None;
}

void AdService::ShowRewardedVideo() {
    Record("showRewardedVideo");
    if (state.showing != AdKind::None) {
        Queue([] { state.events.rewardedVideoShowFailed(kAlreadyShowing); });
        return;
    }
    if (!state.rewardedLoaded) {
        Queue([] { state.events.rewardedVideoShowFailed(kNothingLoaded); });
        return;
    }
    state.rewardedLoaded = false;
    if (state.behaviour.showFails) {
        Queue([] {
            state.events.rewardedVideoAvailabilityChanged(false);
            state.events.rewardedVideoShowFailed(kShowFailed);
        });
        // Unlike an interstitial, a rewarded video is replaced without a request; after a
        // successful show the next load starts in CloseRewarded.
        StartRewardedLoad(state.behaviour.loadSeconds);
        return;
    }
    PutOnScreen(AdKind::RewardedVideo);
    Queue([] {
        state.events.rewardedVideoAvailabilityChanged(false);
        state.events.rewardedVideoOpened();
        state.events.rewardedVideoStarted();
    });
}

void AdService::LoadRewardedVideo() {
    Record("loadRewardedVideo");
    if (state.initialized) StartRewardedLoad(state.behaviour.loadSeconds);
}

AdEvents& AdService::events() {
    return state.events;
}

std::string AdService::EngineVersion() {
    Record("engineVersion");
    return "gamehub-engine 1.0 (ad service stand-in)";
}

void AdService::Raise(std::function<void(AdEvents&)> raise) {
    Queue([raise = std::move(raise)] { raise(state.events); });
}

AdKind AdService::showing() {
    return state.showing;
}

double AdService::shownSeconds() {
    return state.showing == AdKind::None ? 0.0 : Now() - state.shownAt;
}

bool AdService::closeEnabled() {
    return state.showing != AdKind::None && shownSeconds() >= state.behaviour.closeAfterSeconds;
}

bool AdService::rewardEarned() {
    return state.showing == AdKind::RewardedVideo && shownSeconds() >= state.behaviour.rewardedSeconds;
}

bool AdService::bannerVisible() {
    return state.bannerLoaded && state.bannerDisplayed;
}
AdBannerPosition AdService::bannerPosition() {
    return state.bannerPosition;
}

// Checks no timing itself: the overlay and AutoClose test that first, while a direct call closes
// at once and a rewarded video still follows the behaviour's reward order. With no ad showing it
// does nothing.
void AdService::CloseAd() {
    if (state.showing == AdKind::Interstitial) {
        TakeOffScreen();
        Queue([] { state.events.interstitialClosed(); });
        return;
    }
    if (state.showing == AdKind::RewardedVideo) CloseRewarded(state.behaviour.rewardOrder);
}

void AdService::SkipAd() {
    if (state.showing == AdKind::RewardedVideo) {
        CloseRewarded(AdRewardOrder::NoReward);
        return;
    }
    CloseAd();
}

void AdService::Dispatch() {
    const int frame = Time::frameCount();
    // Input, self-closing and loads run while this is true, so the events they queue are collected
    // below and go out in this same frame.
    state.collecting = true;
    AdOverlay::HandleInput();
    AutoClose();
    ResolveLoads();
    std::vector<QueuedEvent> due;
    // The stable partition keeps events in the order they were queued, both those due now and
    // those left waiting.
    auto split = std::stable_partition(state.queue.begin(), state.queue.end(),
                                       [frame](const QueuedEvent& e) { return e.dueFrame <= frame; });
    // Due events move to a local list before any fires, because handlers may queue more and
    // growing the queue would invalidate a loop over it.
    std::move(state.queue.begin(), split, std::back_inserter(due));
    state.queue.erase(state.queue.begin(), split);
    state.collecting = false;
    for (const auto& event : due) event.fire();
}

void AdService::SetBehaviour(const AdBehaviour& behaviour) {
    // Applies at once to shows, fills and the timing of the ad on screen, but a load already in
    // flight keeps its ready time.
    state.behaviour = behaviour;
}
const AdBehaviour& AdService::behaviour() {
    return state.behaviour;
}
const std::vector<AdCall>& AdService::calls() {
    return state.calls;
}

int AdService::CountCalls(std::string_view name) {
    return static_cast<int>(std::count_if(state.calls.begin(), state.calls.end(),
                                          [name](const AdCall& c) { return c.name == name; }));
}

void AdService::ClearCalls() {
    state.calls.clear();
}
bool AdService::initialized() {
    return state.initialized;
}
const std::string& AdService::appKey() {
    return state.appKey;
}
std::optional<bool> AdService::consent() {
    return state.consent;
}

void AdService::Reset() {
    // The swallow flag lives in Input, outside this state, so it has to be released while showing
    // still tells whether an ad holds it. The assignment also drops subscriptions, queued events
    // and recorded calls.
    if (state.showing != AdKind::None) Input::SetSwallowed(false);
    state = ServiceState{};
}

}  // namespace engine
