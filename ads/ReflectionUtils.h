#pragma once
// Property tables in place of run-time reflection: a record class lists its public properties once
// (`static const std::vector<PropertyInfo<T>>& PropertyTable()`), in declaration order, and these
// helpers read them by name.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/IConfigureData.h"

namespace Orvik {

template <class T>
struct PropertyInfo {
    std::string name;
    std::function<PropertyValue(const T&)> get;
};

class ReflectionUtils {
  public:
    template <class T>
    static const std::vector<PropertyInfo<T>>& GetProperties() {
        return T::PropertyTable();
    }

    template <class T>
    static std::optional<PropertyValue> GetPropertyValue(const T& obj, std::string_view propertyName) {
        for (const auto& property : GetProperties<T>())
            if (property.name == propertyName) return property.get(obj);
        return std::nullopt;
    }

    template <class T>
    static std::vector<std::string> GetPropertyNames() {
        std::vector<std::string> names;
        for (const auto& property : GetProperties<T>()) names.push_back(property.name);
        return names;
    }
};

}  // namespace Orvik
