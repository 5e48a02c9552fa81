/*
 * Reads the privacy-policy link out of a JSON resource, and gives an empty string when the
 * resource, the JSON or the key cannot be used.
 */
#include "app/shell/AppSettings.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

std::string AppSettings::PrivacyPolicyUrl() {
    const auto text = engine::Resources::LoadText("app_settings");
    if (!text) return {};
    // Exceptions are off here, so malformed text comes back as a discarded value that the next
    // test catches.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("privacyPolicyUrl") ||
        !json["privacyPolicyUrl"].is_string()) {
        engine::Log::Error("app_settings: \"privacyPolicyUrl\" is missing or not a text");
        return {};
    }
    return json["privacyPolicyUrl"].get<std::string>();
}
