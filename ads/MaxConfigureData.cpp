/*
 * Fills the configuration in two layers: the constructor sets defaults, then BindData replaces
 * them with the values of the resource if it can be read. A property table pairs each field's name
 * with a getter, so that fields can be looked up by text. A new field therefore needs a line in
 * FromJson, in BindData and in the table.
 */
#include "ads/MaxConfigureData.h"

#include "ads/AdKeySettings.h"
#include "ads/ConfigResource.h"

namespace Orvik {

// Each key is spelled exactly like its field. The resource name is handed to the readers along
// with the record.
MaxData MaxData::FromJson(const nlohmann::json& record, std::string_view resource) {
    MaxData data;
    data.SDKKey = ReadConfigText(record, resource, "SDKKey");
    data.BannerAdUnitId = ReadConfigText(record, resource, "BannerAdUnitId");
    data.InterstitialAdUnitId = ReadConfigText(record, resource, "InterstitialAdUnitId");
    data.RewardedAdUnitId = ReadConfigText(record, resource, "RewardedAdUnitId");
    data.AndroidAdmobAppID = ReadConfigText(record, resource, "AndroidAdmobAppID");
    data.IOSAdmobAppID = ReadConfigText(record, resource, "IOSAdmobAppID");
    data.UseBanner = ReadConfigBool(record, resource, "UseBanner");
    data.BannerPosition = ReadConfigPosition(record, resource, "BannerPosition");
    return data;
}

MaxConfigureData::MaxConfigureData() {
    const AdKeySettings& keys = AdKeySettings::Get();
    // Both platform ids start from the same key. This must come before BindData, or it would
    // overwrite the ids read from the resource.
    AndroidAdmobAppID = keys.admobAppId;
    IOSAdmobAppID = keys.admobAppId;
    BindData();
}

void MaxConfigureData::BindData() {
    const auto record = ReadConfigResource(kResource);
    // Without a record the defaults stand: banner on, at the bottom, with the SDK key and ad unit
    // ids empty.
    if (!record) return;
    // With a record all eight fields are replaced, the two ids set by the constructor included;
    // nothing is merged.
    const MaxData data = MaxData::FromJson(*record, kResource);
    SDKKey = data.SDKKey;
    BannerAdUnitId = data.BannerAdUnitId;
    InterstitialAdUnitId = data.InterstitialAdUnitId;
    RewardedAdUnitId = data.RewardedAdUnitId;
    AndroidAdmobAppID = data.AndroidAdmobAppID;
    IOSAdmobAppID = data.IOSAdmobAppID;
    UseBanner = data.UseBanner;
    BannerPosition = data.BannerPosition;
}

std::vector<std::string> MaxConfigureData::GetProperties() const {
    return ReflectionUtils::GetPropertyNames<MaxConfigureData>();
}

std::optional<PropertyValue> MaxConfigureData::GetPropertyValue(std::string_view propertyName) const {
    return ReflectionUtils::GetPropertyValue(*this, propertyName);
}

const std::vector<PropertyInfo<MaxConfigureData>>& MaxConfigureData::PropertyTable() {
    using Self = MaxConfigureData;
    // Built once, on the first call, and kept, so the returned reference stays valid. The getters
    // capture nothing and return copies, so one table serves every instance.
    static const std::vector<PropertyInfo<Self>> table = {
        {"SDKKey", [](const Self& s) -> PropertyValue { return s.SDKKey; }},
        {"BannerAdUnitId", [](const Self& s) -> PropertyValue { return s.BannerAdUnitId; }},
        {"InterstitialAdUnitId", [](const Self& s) -> PropertyValue { return s.InterstitialAdUnitId; }},
        {"RewardedAdUnitId", [](const Self& s) -> PropertyValue { return s.RewardedAdUnitId; }},
        {"AndroidAdmobAppID", [](const Self& s) -> PropertyValue { return s.AndroidAdmobAppID; }},
        {"IOSAdmobAppID", [](const Self& s) -> PropertyValue { return s.IOSAdmobAppID; }},
        {"UseBanner", [](const Self& s) -> PropertyValue { return s.UseBanner; }},
        {"BannerPosition", [](const Self& s) -> PropertyValue { return s.BannerPosition; }},
    };
    return table;
}

}  // namespace Orvik
