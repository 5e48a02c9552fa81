/*
 * Copies banner use, banner position and ad unit ids from the configuration object into members
 * when Init runs. Properties are looked up by name and come back as variants, so each read checks
 * the type before using the value.
 */
#include "ads/ApplovinMaxAds.h"

#include <variant>

#include "engine/core/Log.h"

namespace Orvik::Ads {
namespace {

std::string TextOf(const IConfigureData& data, std::string_view name) {
    const auto value = data.GetPropertyValue(name);
    // get_if gives null for another type, so an absent property and a wrongly typed one both end
    // as empty text.
    const std::string* text = value ? std::get_if<std::string>(&*value) : nullptr;
    return text != nullptr ? *text : std::string();
}

}  // namespace

IConfigureData* ApplovinMaxAds::ConfigureData() {
    // Made at the first request, so it can be called before Init. The object stays owned here;
    // callers get a plain pointer.
    if (!_configureData) _configureData = std::make_unique<MaxConfigureData>();
    return _configureData.get();
}

void ApplovinMaxAds::Init() {
    const IConfigureData& data = *ConfigureData();
    const auto useBanner = data.GetPropertyValue("UseBanner");
    const bool* flag = useBanner ? std::get_if<bool>(&*useBanner) : nullptr;
    _useBanner = flag != nullptr && *flag;
    const auto position = data.GetPropertyValue("BannerPosition");
    const Orvik::BannerPosition* where = position ? std::get_if<Orvik::BannerPosition>(&*position) : nullptr;
    _position = where != nullptr ? *where : Orvik::BannerPosition::Top;
    _bannerAdId = TextOf(data, "BannerAdUnitId");
    _interstitialAdId = TextOf(data, "InterstitialAdUnitId");
    _rewardedAdId = TextOf(data, "RewardedAdUnitId");
}

void ApplovinMaxAds::LoadRewardedVideo() {
    engine::Log::Info("[MAX] RewardedAd load");
}

}  // namespace Orvik::Ads
