#pragma once
// App-wide settings kept in the resource "app_settings".
#include <string>

struct AppSettings {
    // The privacy-policy page the consent popup links to.
    static std::string PrivacyPolicyUrl();
};
