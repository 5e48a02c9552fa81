#pragma once
// Stand-in for the device's ad-mediation service, at the level of the service's own calls and
// events, so the code written against the service runs unchanged. One service per app run.
//
// Rules it keeps:
// - No event fires inside a call: events are queued and dispatched once per frame, at the frame's
//   services point, before the updates.
// - A load that is pending or already filled merges with a new one.
// - At most one ad is on screen; while one is, nothing reports ready, and showing consumes the
//   loaded ad. Timings run in real time, because the app stops game time while an ad shows.
// - The app key lives only in memory and is never written to any log.
// - Every call is recorded for tests.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/AdBehaviour.h"
#include "engine/services/AdEvents.h"

namespace engine {

enum class AdBannerSize { Banner, Smart };
// The service's own banner positions.
enum class AdBannerPosition { Top = 1, Bottom = 2 };

const char* AdBannerSizeName(AdBannerSize size);
const char* AdBannerPositionName(AdBannerPosition position);

enum class AdKind { None, Interstitial, RewardedVideo };

struct AdCall {
    std::string name;
    std::string argument;
};

class AdService {
  public:
    // Sets the behaviour for an `--ads` mode (empty: fill; an unknown one logs and fills) and puts the
    // dispatch into the frame. Called at every app start.
    static void Install(std::string_view mode);

    static void Init(std::string_view appKey);
    static void ValidateIntegration();
    static void ShouldTrackNetworkState(bool track);
    static void SetConsent(bool consent);
    static void OnAppPause(bool paused);

    static void LoadBanner(AdBannerSize size, AdBannerPosition position);
    static void DisplayBanner();
    static void HideBanner();

    static void LoadInterstitial();
    static bool IsInterstitialReady();
    static void ShowInterstitial();

    static bool IsRewardedVideoAvailable();
    static void ShowRewardedVideo();
    static void LoadRewardedVideo();

    static AdEvents& events();
    // The service's version text for the engine it runs in.
    static std::string EngineVersion();

    // What is on screen (the overlay draws it).
    static AdKind showing();
    // Real seconds the current ad has been on screen.
    static double shownSeconds();
    // An interstitial may be closed; a rewarded video has run long enough to grant its reward.
    static bool closeEnabled();
    static bool rewardEarned();
    static bool bannerVisible();
    static AdBannerPosition bannerPosition();

    // The person (or a test) closes the ad on screen: an interstitial closes; a rewarded video counts
    // as watched, with its reward in the behaviour's order.
    static void CloseAd();
    // A rewarded video closed before its end: no reward.
    static void SkipAd();

    // The frame's dispatch point: the overlay's buttons, self-closing ads, finished loads, then the
    // queued events that are due.
    static void Dispatch();

    // Test API.
    // Queues `raise` for the next dispatch, where it fires events of the test's choice.
    static void Raise(std::function<void(AdEvents&)> raise);
    static void SetBehaviour(const AdBehaviour& behaviour);
    static const AdBehaviour& behaviour();
    static const std::vector<AdCall>& calls();
    static int CountCalls(std::string_view name);
    static void ClearCalls();
    static bool initialized();
    // The key the service was started with, for comparison; never printed.
    static const std::string& appKey();
    static std::optional<bool> consent();
    static void Reset();
};

}  // namespace engine
