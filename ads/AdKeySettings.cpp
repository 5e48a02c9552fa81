/*
 * Reads the key record at the first Get and keeps it, so later calls return the same object until
 * the registered reset empties it. A failed read is kept as well: the empty settings fill the
 * optional, and the resource is not tried again in that run.
 */
#include "ads/AdKeySettings.h"

#include <optional>

#include "ads/ConfigResource.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace Orvik {
namespace {

std::optional<AdKeySettings> loaded;
[[maybe_unused]] const bool registered = engine::Statics::Register(&loaded, [] { loaded.reset(); });

AdKeySettings Load() {
    AdKeySettings settings;
    try {
        const auto record = ReadConfigResource(AdKeySettings::kResource);
        if (!record) {
            engine::Log::Error("Ad key settings: no record in resource ad_keys; the keys stay empty");
            return settings;
        }
        const std::string_view name = AdKeySettings::kResource;
        settings.ironSourceAppKey = ReadConfigText(*record, name, "IronSourceAppKey");
        settings.admobAppId = ReadConfigText(*record, name, "AdmobAppID");
        settings.appsFlyerDevKey = ReadConfigText(*record, name, "AppsFlyerDevKey");
        settings.appsFlyerIOSAppId = ReadConfigText(*record, name, "AppsFlyerIOSAppID");
        settings.frameworkIronSourceAppKey = ReadConfigText(*record, name, "FrameworkIronSourceAppKey");
    } catch (const ConfigParseError& error) {
        engine::Log::Error(std::string("Ad key settings: ") + error.what() + "; the keys stay empty");
        // Returns a fresh object so that the keys are empty together: if reading AdmobAppID
        // throws, ironSourceAppKey has already been filled in `settings`.
        return AdKeySettings{};
    }
    return settings;
}

}  // namespace

const AdKeySettings& AdKeySettings::Get() {
    if (!loaded) loaded = Load();
    return *loaded;
}

}  // namespace Orvik
