/*
 * Keeps one shared table of named layers in which the position in the vector, not the id, decides
 * what lies above what. Ids come from a counter and reordering only moves entries, so an id stays
 * usable across SetOrder, while a position must be looked up again. The lookups that give a number
 * fall back to id 0, which stays in the table through every change.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace engine {
namespace {

struct Layer {
    int id;
    std::string name;
};

struct LayerTable {
    // Bottom to top.
    std::vector<Layer> order{{0, "Default"}};
    int nextId = 1;
};

LayerTable table;
[[maybe_unused]] const bool registered = Statics::Register(&table, [] { SortingLayer::Reset(); });

const Layer* FindName(std::string_view name) {
    for (const Layer& l : table.order)
        if (l.name == name) return &l;
    return nullptr;
}

}  // namespace

int SortingLayer::Define(std::string name) {
    // Returning the existing id keeps names unique, which the lookups by name rely on.
    if (const Layer* l = FindName(name)) return l->id;
    const int id = table.nextId++;
    table.order.push_back({id, std::move(name)});
    return id;
}

// With Default, A and B in the table, the list B, Default gives B, Default, A, and the ids don't
// change. A name repeated in the list counts at its first place.
void SortingLayer::SetOrder(const std::vector<std::string>& names) {
    for (const std::string& name : names) Define(name);
    std::vector<Layer> ordered;
    if (std::find(names.begin(), names.end(), "Default") == names.end()) ordered.push_back({0, "Default"});
    for (const std::string& name : names) {
        const bool seen = std::any_of(ordered.begin(), ordered.end(), [&](const Layer& l) { return l.name == name; });
        // Not null, because the first loop has defined each listed name.
        if (!seen) ordered.push_back(*FindName(name));
    }
    // Layers the list left out keep their relative order on top.
    for (const Layer& l : table.order) {
        const bool seen = std::any_of(ordered.begin(), ordered.end(), [&](const Layer& o) { return o.id == l.id; });
        if (!seen) ordered.push_back(l);
    }
    table.order = std::move(ordered);
}

int SortingLayer::NameToID(std::string_view name) {
    if (const Layer* l = FindName(name)) return l->id;
    Log::Warning("Unknown sorting layer \"" + std::string(name) + "\"; using Default");
    return 0;
}

std::string SortingLayer::IDToName(int id) {
    for (const Layer& l : table.order)
        if (l.id == id) return l.name;
    return "";
}

int SortingLayer::GetLayerValueFromID(int id) {
    for (std::size_t i = 0; i < table.order.size(); ++i)
        if (table.order[i].id == id) return static_cast<int>(i);
    // Recurses once at most: id 0 survives SetOrder and comes back with Reset.
    return GetLayerValueFromID(0);
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    const Layer* l = FindName(name);
    return GetLayerValueFromID(l ? l->id : 0);
}

std::vector<std::string> SortingLayer::layers() {
    std::vector<std::string> names;
    for (const Layer& l : table.order) names.push_back(l.name);
    return names;
}

void SortingLayer::Reset() { table = LayerTable{}; }

}  // namespace engine
