/*
 * Translates the facade's calls into AdService calls, and AdService's events into calls on the
 * hub's fields. Init comes first: it reads the record, hands over the app key and stores the
 * position that InitBanner uses. The other Init methods add event handlers, whose removers collect
 * in _subscriptions until OnDestroy runs them. Calling one of them twice would add its handlers
 * twice, so each event would be handled twice.
 */
#include "ads/IronSourceAds.h"

#include <variant>

#include "ads/AdsServices.h"
#include "engine/core/Log.h"
#include "engine/services/AdService.h"

namespace Orvik::Ads {
namespace {

using engine::AdError;
using engine::AdPlacement;
using engine::AdService;
using engine::Log;

void Log(std::string_view event) {
    Log::Info("[IronSource] " + std::string(event));
}

AdHubFields& Hub() {
    return AdsServices::hub();
}

}  // namespace

// Covers an owner that never called OnDestroy; after an earlier call the list is empty and nothing
// is removed twice.
IronSourceAds::~IronSourceAds() {
    OnDestroy();
}

IConfigureData* IronSourceAds::ConfigureData() {
    // If the constructor throws, the pointer stays null and the next call reads the resource
    // again.
    if (!_configureData) _configureData = std::make_unique<IronSourceConfigureData>();
    return _configureData.get();
}

void IronSourceAds::Init() {
    // This call also makes _configureData, which is dereferenced below for the key.
    IConfigureData* data = ConfigureData();
    const auto useBanner = data->GetPropertyValue("UseBanner");
    // get_if gives null for a value of another type, so a missing or mistyped property turns
    // banners off instead of throwing.
    const bool* flag = useBanner ? std::get_if<bool>(&*useBanner) : nullptr;
    _useBanner = flag != nullptr && *flag;
    const auto position = data->GetPropertyValue("BannerPosition");
    const Orvik::BannerPosition* where = position ? std::get_if<Orvik::BannerPosition>(&*position) : nullptr;
    _position = where != nullptr ? *where : Orvik::BannerPosition::Top;
    AdService::Init(_configureData->AndroidKey);
    AdService::ValidateIntegration();
    AdService::ShouldTrackNetworkState(true);
}

// A position outside the two names, such as a configured 5, matches neither branch and no banner
// is loaded.
void IronSourceAds::LoadBannerAtPosition() {
    if (_position == Orvik::BannerPosition::Top) {
        AdService::LoadBanner(engine::AdBannerSize::Smart, engine::AdBannerPosition::Top);
    } else if (_position == Orvik::BannerPosition::Bottom) {
        AdService::LoadBanner(engine::AdBannerSize::Smart, engine::AdBannerPosition::Bottom);
    }
}

void IronSourceAds::InitBanner() {
    LoadBannerAtPosition();
    // Each failed load asks again for the same position. The handler holds `this`, so it must be
    // removed before the object goes away.
    Subscribe(AdService::events().bannerLoadFailed, [this](AdError) { LoadBannerAtPosition(); });
}

void IronSourceAds::ShowBanner() {
    AdService::DisplayBanner();
}
void IronSourceAds::HideBanner() {
    AdService::HideBanner();
}

void IronSourceAds::InitInterstitial() {
    engine::AdEvents& events = AdService::events();
    Subscribe(events.interstitialOpened, [] {
        Log("OnInterstitialAdOpenEvent");
        AdHubFields::Raise(Hub().OnInterstitialAdOpenEvent);
    });
    // A failed load is retried here and not passed on to the hub.
    Subscribe(events.interstitialLoadFailed, [](AdError) {
        Log("OnInterstitialAdLoadFailedEvent");
        AdService::LoadInterstitial();
    });
    // The replacement is requested before the hub is told, so a load is already under way when the
    // hub's handler runs.
    Subscribe(events.interstitialShowFailed, [](AdError) {
        Log("OnInterstitialAdShowFailedEvent");
        AdService::LoadInterstitial();
        AdHubFields::Raise(Hub().OnInterstitialAdShowFailedEvent);
    });
    Subscribe(events.interstitialClosed, [] {
        Log("OnInterstitialAdCloseEvent");
        AdService::LoadInterstitial();
        AdHubFields::Raise(Hub().OnInterstitialAdCloseEvent);
    });
    Subscribe(events.interstitialReady, [] {
        Log("OnInterstitialAdReadyEvent");
        AdHubFields::Raise(Hub().OnInterstitialAdReadyEvent);
    });
    // Comes after the subscriptions, so that the outcome of this first load reaches the handlers
    // above.
    AdService::LoadInterstitial();
}

bool IronSourceAds::IsInterstitialReady() {
    return AdService::IsInterstitialReady();
}
void IronSourceAds::LoadInterstitial() {
    AdService::LoadInterstitial();
}
void IronSourceAds::ShowInterstitial() {
    AdService::ShowInterstitial();
}

// Requests no video, unlike InitInterstitial, and LoadRewardedVideo only logs. Reward and close
// reach the hub as separate events.
void IronSourceAds::InitRewardedVideo() {
    engine::AdEvents& events = AdService::events();
    Subscribe(events.rewardedVideoOpened, [] {
        Log("OnRewardedAdOpenEvent");
        AdHubFields::Raise(Hub().OnRewardedAdOpenEvent);
    });
    Subscribe(events.rewardedVideoClosed, [] {
        Log("OnRewardedAdCloseEvent");
        AdHubFields::Raise(Hub().OnRewardedAdCloseEvent);
    });
    Subscribe(events.rewardedVideoReady, [] {
        Log("OnRewardedAdReadyEvent");
        AdHubFields::Raise(Hub().OnRewardedAdReadyEvent);
    });
    Subscribe(events.rewardedVideoLoadFailed, [](AdError) {
        Log("OnRewardedAdLoadFailedEvent");
        AdHubFields::Raise(Hub().OnRewardedAdLoadFailedEvent);
    });
    Subscribe(events.rewardedVideoRewarded, [](AdPlacement) {
        Log("OnRewardedAdRewardedEvent");
        AdHubFields::Raise(Hub().OnRewardedAdRewardedEvent);
    });
    Subscribe(events.rewardedVideoAvailabilityChanged, [](bool available) {
        Log("OnRewardedAdAvailabilityChangedEvent");
        // This field takes the flag as an argument, so it is tested and called directly.
        if (Hub().OnRewardedAdAvailabilityChangedEvent) Hub().OnRewardedAdAvailabilityChangedEvent(available);
    });
    Subscribe(events.rewardedVideoShowFailed, [](AdError) {
        Log("OnRewardedAdShowFailedEvent");
        AdHubFields::Raise(Hub().OnRewardedAdShowFailedEvent);
    });
}

bool IronSourceAds::IsRewardedVideoReady() {
    return AdService::IsRewardedVideoAvailable();
}
void IronSourceAds::LoadRewardedVideo() {
    Log("RewardedAd automatically load");
}
void IronSourceAds::ShowRewardedVideo() {
    AdService::ShowRewardedVideo();
}
void IronSourceAds::OnPause(bool pause) {
    AdService::OnAppPause(pause);
}

void IronSourceAds::OnDestroy() {
    // Emptying the member before the removers run means that a repeated call finds nothing left to
    // remove.
    const auto subscriptions = std::move(_subscriptions);
    _subscriptions.clear();
    for (const auto& remove : subscriptions) remove();
}

}  // namespace Orvik::Ads
