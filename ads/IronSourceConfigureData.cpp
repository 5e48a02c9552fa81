/*
 * Builds the mediation settings in layers: the key settings first, then the resource's record over
 * them. The text is first turned into a separate IronSourceData, and BindData copies that into the
 * live fields. PropertyTable gives the by-name access through which the ad back-end reads
 * UseBanner and BannerPosition.
 */
#include "ads/IronSourceConfigureData.h"

#include "ads/AdKeySettings.h"
#include "ads/ConfigResource.h"

namespace Orvik {

// The first field of a wrong type throws, so a half-filled record is never returned.
IronSourceData IronSourceData::FromJson(const nlohmann::json& record, std::string_view resource) {
    IronSourceData data;
    data.AndroidKey = ReadConfigText(record, resource, "AndroidKey");
    data.IOSKey = ReadConfigText(record, resource, "IOSKey");
    data.AndroidAdmobAppID = ReadConfigText(record, resource, "AndroidAdmobAppID");
    data.IOSAdmobAppID = ReadConfigText(record, resource, "IOSAdmobAppID");
    data.UseBanner = ReadConfigBool(record, resource, "UseBanner");
    data.BannerPosition = ReadConfigPosition(record, resource, "BannerPosition");
    return data;
}

IronSourceConfigureData::IronSourceConfigureData() {
    const AdKeySettings& keys = AdKeySettings::Get();
    AndroidKey = keys.ironSourceAppKey;
    // Both platforms start from the same app key, and below from the same AdMob id; only the
    // resource can make them differ.
    IOSKey = keys.ironSourceAppKey;
    AndroidAdmobAppID = keys.admobAppId;
    IOSAdmobAppID = keys.admobAppId;
    // Must come last, since the resource has to win over the key settings.
    BindData();
}

void IronSourceConfigureData::BindData() {
    const auto record = ReadConfigResource(kResource);
    // Without a record, the key settings and the header's defaults stay in force.
    if (!record) return;
    // Parsing is complete before the first assignment, so a field of the wrong type leaves the
    // current values untouched.
    const IronSourceData data = IronSourceData::FromJson(*record, kResource);
    // All six fields are replaced, including those the text omits. A record with only AndroidKey
    // empties IOSKey, turns UseBanner from true to false and moves the banner from Bottom to Top.
    AndroidKey = data.AndroidKey;
    IOSKey = data.IOSKey;
    AndroidAdmobAppID = data.AndroidAdmobAppID;
    IOSAdmobAppID = data.IOSAdmobAppID;
    UseBanner = data.UseBanner;
    BannerPosition = data.BannerPosition;
}

std::vector<std::string> IronSourceConfigureData::GetProperties() const {
    return ReflectionUtils::GetPropertyNames<IronSourceConfigureData>();
}

std::optional<PropertyValue> IronSourceConfigureData::GetPropertyValue(std::string_view propertyName) const {
    return ReflectionUtils::GetPropertyValue(*this, propertyName);
}

// Built once, on first use, and shared by all records, as each getter takes the record to read.
// The names are looked up as texts by callers, so renaming one here makes their lookup come back
// empty.
const std::vector<PropertyInfo<IronSourceConfigureData>>& IronSourceConfigureData::PropertyTable() {
    using Self = IronSourceConfigureData;
    static const std::vector<PropertyInfo<Self>> table = {
        {"AndroidKey", [](const Self& s) -> PropertyValue { return s.AndroidKey; }},
        {"IOSKey", [](const Self& s) -> PropertyValue { return s.IOSKey; }},
        {"AndroidAdmobAppID", [](const Self& s) -> PropertyValue { return s.AndroidAdmobAppID; }},
        {"IOSAdmobAppID", [](const Self& s) -> PropertyValue { return s.IOSAdmobAppID; }},
        {"UseBanner", [](const Self& s) -> PropertyValue { return s.UseBanner; }},
        {"BannerPosition", [](const Self& s) -> PropertyValue { return s.BannerPosition; }},
    };
    return table;
}

}  // namespace Orvik
