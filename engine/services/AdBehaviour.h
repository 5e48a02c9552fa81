#pragma once
// How the ad service stand-in behaves: what fills, whether shows fail, in which order a rewarded
// video's reward and close arrive, and how long things take in real (unscaled) seconds.
#include <optional>
#include <string_view>

namespace engine {

enum class AdRewardOrder {
    // Ended, rewarded, closed: a video watched to its end.
    RewardThenClose,
    // Closed, then rewarded, in the same dispatch.
    CloseThenReward,
    // Closed; the reward comes two dispatches later, after the app has already read the outcome.
    RewardLate,
    // Closed with no reward: the video was skipped.
    NoReward
};

struct AdBehaviour {
    bool interstitialFill = true;
    bool rewardedFill = true;
    bool bannerFill = true;
    // The service reports ads ready, then every show fails.
    bool showFails = false;
    AdRewardOrder rewardOrder = AdRewardOrder::RewardThenClose;
    // Real seconds a load takes; 0 resolves at the next dispatch.
    double loadSeconds = 0.5;
    // Real seconds before a failed rewarded load is retried by the service itself.
    double rewardedRetrySeconds = 5.0;
    // Without a person at the screen the ad closes itself (interstitial once closable, rewarded video
    // at the end of its countdown).
    bool autoClose = false;
    // Real seconds before an interstitial's close button works.
    double closeAfterSeconds = 2.0;
    // Real seconds a rewarded video runs before it grants its reward.
    double rewardedSeconds = 5.0;

    // The behaviour for an `--ads` value: "fill", "nofill", "noshow" or "skip"; nullopt for any other.
    static std::optional<AdBehaviour> ForMode(std::string_view mode);
};

}  // namespace engine
