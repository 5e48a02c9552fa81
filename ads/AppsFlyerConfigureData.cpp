/*
 * Fills the attribution settings in two layers: the constructor copies the app-wide keys, then
 * BindData replaces them if the resource holds a record. Reading by name goes through
 * PropertyTable, which pairs each name with a getter.
 */
#include "ads/AppsFlyerConfigureData.h"

#include "ads/AdKeySettings.h"
#include "ads/ConfigResource.h"

namespace Orvik {

AppsFlyerData AppsFlyerData::FromJson(const nlohmann::json& record, std::string_view resource) {
    AppsFlyerData data;
    data.DevKey = ReadConfigText(record, resource, "DevKey");
    data.IOSAppID = ReadConfigText(record, resource, "IOSAppID");
    data.ApplyToPrefab = ReadConfigBool(record, resource, "ApplyToPrefab");
    return data;
}

AppsFlyerConfigureData::AppsFlyerConfigureData() {
    const AdKeySettings& keys = AdKeySettings::Get();
    DevKey = keys.appsFlyerDevKey;
    IOSAppID = keys.appsFlyerIOSAppId;
    // Must follow the two assignments above, or the app-wide keys would overwrite the record's
    // values.
    BindData();
}

void AppsFlyerConfigureData::BindData() {
    const auto record = ReadConfigResource(kResource);
    if (!record) return;
    // The record is read in full before a member changes, so an exception from a field read leaves
    // the current values whole.
    const AppsFlyerData data = AppsFlyerData::FromJson(*record, kResource);
    DevKey = data.DevKey;
    IOSAppID = data.IOSAppID;
    ApplyToPrefab = data.ApplyToPrefab;
}

std::vector<std::string> AppsFlyerConfigureData::GetProperties() const {
    return ReflectionUtils::GetPropertyNames<AppsFlyerConfigureData>();
}

std::optional<PropertyValue> AppsFlyerConfigureData::GetPropertyValue(std::string_view propertyName) const {
    return ReflectionUtils::GetPropertyValue(*this, propertyName);
}

const std::vector<PropertyInfo<AppsFlyerConfigureData>>& AppsFlyerConfigureData::PropertyTable() {
    using Self = AppsFlyerConfigureData;
    // Built once, at the first call. Each getter reads the object passed to it, so later changes
    // to the fields are seen; a new property needs a row here to be found by name.
    static const std::vector<PropertyInfo<Self>> table = {
        {"DevKey", [](const Self& s) -> PropertyValue { return s.DevKey; }},
        {"IOSAppID", [](const Self& s) -> PropertyValue { return s.IOSAppID; }},
        {"ApplyToPrefab", [](const Self& s) -> PropertyValue { return s.ApplyToPrefab; }},
    };
    return table;
}

}  // namespace Orvik
