#pragma once
// Sorting layers: named groups of renderers drawn in the order of a table ("Default" is built in,
// id 0). Renderers sort by their layer's place in the table, then by their order in the layer.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayer {
public:
    // Adds a layer above every existing one (or returns the id it already has).
    static int Define(std::string name);
    // Sets the whole table bottom to top; names not yet known are defined. "Default" keeps its id
    // and goes first when the list leaves it out.
    static void SetOrder(const std::vector<std::string>& namesBottomToTop);
    // Id of a layer name; unknown names log and give "Default" (0).
    static int NameToID(std::string_view name);
    static std::string IDToName(int id);
    // Place in the table (0 bottom); unknown ids count as "Default".
    static int GetLayerValueFromID(int id);
    static int GetLayerValueFromName(std::string_view name);
    static std::vector<std::string> layers();
    static void Reset();
};

}  // namespace engine
