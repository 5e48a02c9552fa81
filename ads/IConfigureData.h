#pragma once
// A configuration record read from a text resource, with its properties readable by name.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ads/BannerPosition.h"

namespace Orvik {

// A property's value as the records hold them: a text, a flag or a banner position.
using PropertyValue = std::variant<std::string, bool, BannerPosition>;

class IConfigureData {
  public:
    virtual ~IConfigureData() = default;

    // Fills the record from its resource.
    virtual void BindData() = 0;
    // Writes the record back; no record does anything here.
    virtual void StoreData() = 0;
    // The record's property names, in declaration order.
    virtual std::vector<std::string> GetProperties() const = 0;
    // The named property's value, or nullopt when the record has no such property.
    virtual std::optional<PropertyValue> GetPropertyValue(std::string_view propertyName) const = 0;
};

}  // namespace Orvik
