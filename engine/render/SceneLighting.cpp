/*
 * Holds the scene's ambient light and fog in one state that goes back to its defaults on a Statics
 * reset, and works out how much of a surface the fog leaves visible.
 */
#include "engine/render/SceneLighting.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Statics.h"

namespace engine {
namespace {

struct State {
    Color ambient{0.22f, 0.24f, 0.28f, 1.0f};
    Fog fog;
};

State state;
[[maybe_unused]] const bool registered = Statics::Register(&state, [] { state = State{}; });

}  // namespace

float Fog::Visibility(float distance) const {
    if (!enabled) return 1.0f;
    const float d = std::max(distance, 0.0f);
    float v = 1.0f;
    switch (mode) {
        case FogMode::Linear:
            // With fog from 0 to 300, a distance of 75 leaves 225 / 300 = 0.75. If `end` is not
            // past `start`, the fog is a hard edge at `start`, which avoids dividing by zero.
            v = end > start ? (end - d) / (end - start) : (d < start ? 1.0f : 0.0f);
            break;
        case FogMode::Exponential:
            v = std::exp(-density * d);
            break;
        case FogMode::ExponentialSquared:
            v = std::exp(-(density * d) * (density * d));
            break;
    }
    return std::clamp(v, 0.0f, 1.0f);
}

Color SceneLighting::ambientLight() {
    return state.ambient;
}
void SceneLighting::SetAmbientLight(const Color& color) {
    state.ambient = color;
}
const Fog& SceneLighting::fog() {
    return state.fog;
}
void SceneLighting::SetFog(const Fog& fog) {
    state.fog = fog;
}
void SceneLighting::SetFogEnabled(bool enabled) {
    state.fog.enabled = enabled;
}

}  // namespace engine
