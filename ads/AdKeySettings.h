#pragma once
// The app's ad keys and ids, kept in the settings resource "ad_keys" rather than in code. The
// configuration records take their defaults from here. Read once per app run.
#include <string>

namespace Orvik {

struct AdKeySettings {
    static constexpr const char* kResource = "ad_keys";

    // The ad-mediation service's app key.
    std::string ironSourceAppKey;
    // The ad network's app id.
    std::string admobAppId;
    // The attribution service's developer key and the store's app id.
    std::string appsFlyerDevKey;
    std::string appsFlyerIOSAppId;
    // The app key the in-house framework's ad adapter starts the service with.
    std::string frameworkIronSourceAppKey;

    // The settings of this run; a missing or unreadable resource logs an error and leaves them empty.
    static const AdKeySettings& Get();
};

}  // namespace Orvik
