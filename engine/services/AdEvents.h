#pragma once
// What the ad service reports, as multicast lists: each subscription gets a token for its removal,
// and a list changed during a dispatch takes effect after that dispatch. Events are never raised
// inside the call that caused them; the service dispatches them at one point of the frame.
#include <string>

#include "engine/core/Action.h"

namespace engine {

struct AdError {
    int code = 0;
    std::string description;

    std::string ToString() const { return "code: " + std::to_string(code) + ", description: " + description; }
};

// The reward a rewarded video grants, as the service names it.
struct AdPlacement {
    std::string placementName = "DefaultRewardedVideo";
    std::string rewardName = "Reward";
    int rewardAmount = 1;
};

struct AdEvents {
    Action<> bannerLoaded;
    Action<AdError> bannerLoadFailed;

    Action<> interstitialReady;
    Action<AdError> interstitialLoadFailed;
    Action<> interstitialOpened;
    Action<> interstitialShowSucceeded;
    Action<AdError> interstitialShowFailed;
    Action<> interstitialClicked;
    Action<> interstitialClosed;

    Action<> rewardedVideoReady;
    Action<AdError> rewardedVideoLoadFailed;
    Action<> rewardedVideoOpened;
    Action<> rewardedVideoClosed;
    Action<bool> rewardedVideoAvailabilityChanged;
    Action<> rewardedVideoStarted;
    Action<> rewardedVideoEnded;
    Action<AdPlacement> rewardedVideoRewarded;
    Action<AdError> rewardedVideoShowFailed;
    Action<AdPlacement> rewardedVideoClicked;
};

}  // namespace engine
