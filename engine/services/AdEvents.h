#pragma once
// What the ad service reports, as multicast lists: each subscription gets a token for its removal,
// and a list changed during a dispatch takes effect after that dispatch. Events are never raised
// inside the call that caused them; the service dispatches them at one point of the frame.
#include <map>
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

// One shown ad's revenue record, as the service reports it after an impression.
struct AdImpressionData {
    std::string auctionId;
    std::string adUnit;
    std::string adNetwork;
    std::string instanceName;
    std::string placement;
    double revenue = 0;

    std::string ToString() const {
        return "auctionId: " + auctionId + ", adUnit: " + adUnit + ", adNetwork: " + adNetwork +
               ", instanceName: " + instanceName + ", placement: " + placement;
    }
    // Every field, in the service's own JSON form.
    std::string AllData() const {
        return "{\"auctionId\":\"" + auctionId + "\",\"adUnit\":\"" + adUnit + "\",\"adNetwork\":\"" +
               adNetwork + "\",\"instanceName\":\"" + instanceName + "\",\"placement\":\"" + placement +
               "\",\"revenue\":" + std::to_string(revenue) + "}";
    }
};

// The offerwall's credit report: "credits" (just earned) and "totalCredits".
using AdCredits = std::map<std::string, int>;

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

    // Raised only through AdService::Raise (the stand-in has no such ads of its own).
    Action<> sdkInitializationCompleted;

    Action<> bannerClicked;
    Action<> bannerScreenPresented;
    Action<> bannerScreenDismissed;
    Action<> bannerLeftApplication;

    // Demand-only ads, by instance id.
    Action<std::string> demandOnlyRewardedOpened;
    Action<std::string> demandOnlyRewardedClosed;
    Action<std::string> demandOnlyRewardedLoaded;
    Action<std::string> demandOnlyRewardedRewarded;
    Action<std::string, AdError> demandOnlyRewardedShowFailed;
    Action<std::string> demandOnlyRewardedClicked;
    Action<std::string, AdError> demandOnlyRewardedLoadFailed;

    Action<std::string> demandOnlyInterstitialReady;
    Action<std::string, AdError> demandOnlyInterstitialLoadFailed;
    Action<std::string, AdError> demandOnlyInterstitialShowFailed;
    Action<std::string> demandOnlyInterstitialClicked;
    Action<std::string> demandOnlyInterstitialOpened;
    Action<std::string> demandOnlyInterstitialClosed;

    Action<> offerwallOpened;
    Action<> offerwallClosed;
    Action<AdError> offerwallShowFailed;
    Action<AdCredits> offerwallCredited;
    Action<AdError> offerwallCreditsFailed;
    Action<bool> offerwallAvailable;

    Action<AdImpressionData> impressionSuccess;
    Action<AdImpressionData> impressionDataReady;
};

}  // namespace engine
