/*
 * Describes the configuration in two forms: a plain record parsed from JSON, and the object that
 * loads itself on construction by copying such a record over its own defaults.
 */
#pragma once
// The dormant second back-end's configuration, from the resource "max_conf".
#include <string>

#include <nlohmann/json.hpp>

#include "ads/IConfigureData.h"
#include "ads/ReflectionUtils.h"

namespace Orvik {

// The file form of the record.
struct MaxData {
    std::string SDKKey;
    std::string BannerAdUnitId;
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    std::string AndroidAdmobAppID;
    std::string IOSAdmobAppID;
    bool UseBanner = false;
    // The type is written with its namespace because the field has the same name and would
    // otherwise hide it.
    Orvik::BannerPosition BannerPosition = Orvik::BannerPosition::Top;

    static MaxData FromJson(const nlohmann::json& record, std::string_view resource);
};

class MaxConfigureData : public IConfigureData {
  public:
    static constexpr const char* kResource = "max_conf";

    MaxConfigureData();

    std::string SDKKey;
    std::string BannerAdUnitId;
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    std::string AndroidAdmobAppID;
    std::string IOSAdmobAppID;
    // This default and the next differ from those in MaxData; they count only when the resource
    // gives no record.
    bool UseBanner = true;
    Orvik::BannerPosition BannerPosition = Orvik::BannerPosition::Bottom;

    void BindData() override;
    // Nothing is written back, so changes made in memory last only as long as the object.
    void StoreData() override {}
    std::vector<std::string> GetProperties() const override;
    std::optional<PropertyValue> GetPropertyValue(std::string_view propertyName) const override;

    static const std::vector<PropertyInfo<MaxConfigureData>>& PropertyTable();
};

}  // namespace Orvik
