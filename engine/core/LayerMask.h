#pragma once
// Layers: 32 numbered layers with names. The engine's built-in ones are "Default" (0), "Ignore Rays" (2)
// and "UI" (5); scenes name the others.
#include <cstdint>
#include <string>
#include <string_view>
#include <initializer_list>

namespace engine {

struct LayerMask {
    std::int32_t value = -1;

    LayerMask() = default;
    LayerMask(std::int32_t v) : value(v) {}
    operator std::int32_t() const { return value; }

    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    // Names a user layer (8..31) for this run.
    static void Define(int layer, std::string name);
    static void Reset();

    // Every layer but "Ignore Rays".
    static constexpr std::int32_t kDefaultRayLayers = ~(1 << 2);
    static constexpr std::int32_t kAllLayers = -1;
};

}  // namespace engine
