#pragma once
// The SDK's small services: placement-name cleaning for analytics, the tablet test, and where the
// ad configuration records live in the resources folder (for tooling; nothing reads them at run time).
#include <optional>
#include <string>
#include <string_view>

namespace Orvik {

class OrvikServices {
  public:
    // An event-name prefix no code uses.
    static constexpr const char* EVENT_PREFIX = "tarsel_game_";
    static std::string APPS_FLYER_CONFIG_PATH();
    static std::string IRON_SOURCE_CONFIG_PATH();
    static std::string MAX_CONFIG_PATH();

    // "" becomes "not_specified"; blanks at both ends are trimmed and the name lower-cased; inner " "
    // become "_"; a name with anything but letters (of any script), digits and "_" is "invalid_name".
    static std::string ValidateEventName(std::string_view eventName);
    static std::string ValidateEventName(std::nullopt_t);
    // True when the text holds a " ".
    static bool IsContainWhiteSpace(std::string_view str);

    enum class DevicePlatform { Desktop, Android, IPhone };
    struct Device {
        DevicePlatform platform = DevicePlatform::Desktop;
        int width = 0;
        int height = 0;
        float dpi = 0;
    };
    // A phone platform whose larger side has at least 800 pixels and whose diagonal is at least
    // 6.5 inches.
    static bool IsTablet(const Device& device);
    // This device: a desktop, never a tablet.
    static bool IsTablet();
};

}  // namespace Orvik

// The older generation's twin.
namespace Tools {
using OrvikServices = Orvik::OrvikServices;
}  // namespace Tools
