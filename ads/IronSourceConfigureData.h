#pragma once
// The ad-mediation back-end's configuration, from the resource "ironsource_conf".
#include <string>

#include <nlohmann/json.hpp>

#include "ads/IConfigureData.h"
#include "ads/ReflectionUtils.h"

namespace Orvik {

// The file form of the record: the same fields, filled from the text alone.
struct IronSourceData {
    std::string AndroidKey;
    std::string IOSKey;
    std::string AndroidAdmobAppID;
    std::string IOSAdmobAppID;
    bool UseBanner = false;
    Orvik::BannerPosition BannerPosition = Orvik::BannerPosition::Top;

    static IronSourceData FromJson(const nlohmann::json& record, std::string_view resource);
};

class IronSourceConfigureData : public IConfigureData {
  public:
    static constexpr const char* kResource = "ironsource_conf";

    // Defaults from the key settings, then the resource over them; throws ConfigParseError when the
    // resource is not valid JSON.
    IronSourceConfigureData();

    std::string AndroidKey;
    std::string IOSKey;
    std::string AndroidAdmobAppID;
    std::string IOSAdmobAppID;
    bool UseBanner = true;
    Orvik::BannerPosition BannerPosition = Orvik::BannerPosition::Bottom;

    void BindData() override;
    void StoreData() override {}
    std::vector<std::string> GetProperties() const override;
    std::optional<PropertyValue> GetPropertyValue(std::string_view propertyName) const override;

    static const std::vector<PropertyInfo<IronSourceConfigureData>>& PropertyTable();
};

}  // namespace Orvik
