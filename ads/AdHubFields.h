#pragma once
// The callback fields of an ad event hub: each holds at most one callback, and assigning replaces
// it. A back-end calls a field only when it holds one. Besides the close, reward and load events,
// a hub carries the show failures, so a request whose ad fails to show still gets its answer.
#include <functional>

namespace Orvik {

struct AdHubFields {
    std::function<void()> OnInterstitialAdOpenEvent;
    std::function<void()> OnInterstitialAdCloseEvent;
    std::function<void()> OnInterstitialAdReadyEvent;
    std::function<void()> OnInterstitialAdShowFailedEvent;
    std::function<void()> OnRewardedAdOpenEvent;
    std::function<void()> OnRewardedAdCloseEvent;
    std::function<void()> OnRewardedAdReadyEvent;
    std::function<void()> OnRewardedAdLoadFailedEvent;
    std::function<void()> OnRewardedAdRewardedEvent;
    std::function<void()> OnRewardedAdShowFailedEvent;
    std::function<void(bool)> OnRewardedAdAvailabilityChangedEvent;

    // Calls `field` when it holds a callback.
    static void Raise(const std::function<void()>& field) {
        if (field) field();
    }
};

}  // namespace Orvik
