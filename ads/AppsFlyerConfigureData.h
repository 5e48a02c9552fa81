/*
 * Separates the record as read from the settings in use: BindData parses an AppsFlyerData and
 * copies its fields into AppsFlyerConfigureData.
 */
#pragma once
// The attribution service's configuration, from the resource "appsflyer_conf".
#include <string>

#include <nlohmann/json.hpp>

#include "ads/IConfigureData.h"
#include "ads/ReflectionUtils.h"

namespace Orvik {

// The file form of the record.
struct AppsFlyerData {
    std::string DevKey;
    std::string IOSAppID;
    bool ApplyToPrefab = false;

    static AppsFlyerData FromJson(const nlohmann::json& record, std::string_view resource);
};

class AppsFlyerConfigureData : public IConfigureData {
  public:
    static constexpr const char* kResource = "appsflyer_conf";

    AppsFlyerConfigureData();

    std::string DevKey;
    std::string IOSAppID;
    // Remains true when no record is found; otherwise the record's flag replaces it.
    bool ApplyToPrefab = true;

    void BindData() override;
    // Does nothing, so changes made to the fields are not written back through this call.
    void StoreData() override {}
    std::vector<std::string> GetProperties() const override;
    std::optional<PropertyValue> GetPropertyValue(std::string_view propertyName) const override;

    static const std::vector<PropertyInfo<AppsFlyerConfigureData>>& PropertyTable();
};

}  // namespace Orvik
