/*
 * Holds the option values behind static accessors and brings each number into its allowed range on
 * the way in, so the getters return stored values without checking. Fog is the exception: it is
 * read from and written to SceneLighting, and the reset here does not touch it.
 */
#include "engine/services/RenderSettings.h"

#include <algorithm>

#include "engine/core/Statics.h"
#include "engine/render/SceneLighting.h"

namespace engine {

namespace {

struct State {
    int mipLimit = 0;
    int antiAliasing = 0;
    int quality = 2;
};

State& state() {
    static State value;
    // Registered once, on the first access; the reset brings back the defaults, including quality
    // 2, "High".
    static const bool registered = Statics::Register(&value, [] { value = State{}; });
    (void)registered;
    return value;
}

}  // namespace

bool RenderSettings::fog() {
    return SceneLighting::fog().enabled;
}
void RenderSettings::SetFog(bool enabled) {
    SceneLighting::SetFogEnabled(enabled);
}

int RenderSettings::mipLimit() {
    return state().mipLimit;
}
void RenderSettings::SetMipLimit(int levels) {
    state().mipLimit = std::clamp(levels, 0, 15);
}

int RenderSettings::antiAliasing() {
    return state().antiAliasing;
}
void RenderSettings::SetAntiAliasing(int samples) {
    int result = 0;
    // Keeps the largest allowed count that the request reaches: 6 gives 4, 100 gives 8, and 1 or a
    // negative number gives 0.
    for (int allowed : {2, 4, 8}) {
        if (samples >= allowed) result = allowed;
    }
    state().antiAliasing = result;
}

const std::vector<std::string>& RenderSettings::qualityNames() {
    static const std::vector<std::string> names{"Low", "Medium", "High"};
    return names;
}

int RenderSettings::qualityLevel() {
    return state().quality;
}
void RenderSettings::SetQualityLevel(int index) {
    state().quality = std::clamp(index, 0, static_cast<int>(qualityNames().size()) - 1);
}

}  // namespace engine
