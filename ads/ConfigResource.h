#pragma once
// Reading the ad configuration resources: JSON texts whose single object has one key per field.
// A missing resource, or one that holds no object, yields no record (the caller keeps its defaults);
// a text that is not valid JSON, or a field of the wrong type, is an error of the build and throws.
// Error texts name the resource and the field, never a value: the files hold keys.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "ads/BannerPosition.h"

namespace Orvik {

class ConfigParseError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

std::optional<nlohmann::json> ReadConfigResource(std::string_view resource);

// A key the text leaves out (or sets to null) reads as the field's empty value: "", false, 0.
std::string ReadConfigText(const nlohmann::json& record, std::string_view resource, const char* key);
bool ReadConfigBool(const nlohmann::json& record, std::string_view resource, const char* key);
BannerPosition ReadConfigPosition(const nlohmann::json& record, std::string_view resource, const char* key);

}  // namespace Orvik
