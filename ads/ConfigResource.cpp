/*
 * Loads a configuration text into a JSON object and takes single fields out of it with type
 * checks. ReadConfigResource supplies the record, and the three typed readers each look up their
 * key through Field and report a wrong type through WrongType. No state is kept between calls.
 */
#include "ads/ConfigResource.h"

#include <limits>

#include "engine/resources/Resources.h"

namespace Orvik {
namespace {

// Being noreturn, it lets the readers use the value after a failed check without an else branch. A
// text in UseBanner gives "ironsource_conf: UseBanner must be true or false".
[[noreturn]] void WrongType(std::string_view resource, const char* key, const char* expected) {
    throw ConfigParseError(std::string(resource) + ": " + key + " must be " + expected);
}

// The pointer refers into `record`, so it is valid only while that record lives unchanged.
const nlohmann::json* Field(const nlohmann::json& record, const char* key) {
    const auto it = record.find(key);
    if (it == record.end() || it->is_null()) return nullptr;
    return &*it;
}

}  // namespace

std::optional<nlohmann::json> ReadConfigResource(std::string_view resource) {
    const auto text = engine::Resources::LoadText(resource);
    if (!text) return std::nullopt;
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& error) {
        // The parser's own message quotes the text around the fault, which may be a key.
        throw ConfigParseError(std::string(resource) + " is not valid JSON (at byte " +
                               std::to_string(error.byte) + ")");
    }
    // Valid JSON such as [1] or null ends here and is treated like a missing resource, while an
    // empty text has already thrown in the parser.
    if (!parsed.is_object()) return std::nullopt;
    return parsed;
}

std::string ReadConfigText(const nlohmann::json& record, std::string_view resource, const char* key) {
    const nlohmann::json* value = Field(record, key);
    if (value == nullptr) return "";
    if (!value->is_string()) WrongType(resource, key, "a text");
    return value->get<std::string>();
}

bool ReadConfigBool(const nlohmann::json& record, std::string_view resource, const char* key) {
    const nlohmann::json* value = Field(record, key);
    if (value == nullptr) return false;
    if (!value->is_boolean()) WrongType(resource, key, "true or false");
    return value->get<bool>();
}

BannerPosition ReadConfigPosition(const nlohmann::json& record, std::string_view resource, const char* key) {
    const nlohmann::json* value = Field(record, key);
    if (value == nullptr) return BannerPosition::Top;
    if (!value->is_number_integer()) WrongType(resource, key, "an integer");
    // Checked as unsigned first, because a huge value would wrap in the signed read below:
    // 18446744073709551615 would become -1 and pass the range check.
    if (value->is_number_unsigned() && value->get<std::uint64_t>() > std::numeric_limits<int>::max())
        WrongType(resource, key, "an integer");
    const auto number = value->get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        WrongType(resource, key, "an integer");
    // Only the int range is checked, so 5 is returned as a position equal to neither Top nor
    // Bottom.
    return static_cast<BannerPosition>(static_cast<int>(number));
}

}  // namespace Orvik
