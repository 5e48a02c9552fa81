/*
 * Keeps one process-wide table of 32 layer names and turns names into layer numbers and bit masks.
 * Lookups read the table, Define writes the user slots, and Reset brings back the built-in names;
 * the callback handed to Statics does the same.
 */
#include "engine/core/LayerMask.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace engine {
namespace {

std::array<std::string, 32> DefaultNames() {
    std::array<std::string, 32> names{};
    names[0] = "Default";
    names[2] = "Ignore Rays";
    names[5] = "UI";
    return names;
}

std::array<std::string, 32> names = DefaultNames();
[[maybe_unused]] const bool registered = Statics::Register(&names, [] { LayerMask::Reset(); });

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots are skipped, so an empty name gives -1 instead of the first free layer. If two
    // layers share a name, the lower number wins.
    for (int i = 0; i < 32; ++i)
        if (!names[static_cast<std::size_t>(i)].empty() && names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer > 31) return {};
    return names[static_cast<std::size_t>(layer)];
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
    std::int32_t mask = 0;
    for (auto name : layerNames) {
        const int layer = NameToLayer(name);
        // Unknown names add no bit. "Default" and "UI" give 1 | 32 = 33.
        if (layer >= 0) mask |= static_cast<std::int32_t>(1u << layer);
    }
    return LayerMask(mask);
}

void LayerMask::Define(int layer, std::string name) {
    if (layer < 8 || layer > 31) {
        Log::Error("Layer " + std::to_string(layer) + " is built in or out of range; user layers are 8 to 31");
        return;
    }
    names[static_cast<std::size_t>(layer)] = std::move(name);
}

void LayerMask::Reset() { names = DefaultNames(); }

}  // namespace engine
