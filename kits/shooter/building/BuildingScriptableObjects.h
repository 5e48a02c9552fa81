#pragma once
// One thing the player can build: its button's label and picture, what it is, the object it makes,
// and what it costs. The cost is counted in inventory entries of each kind, not in stack counts:
// every entry found is used up whole.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Template.h"

namespace engine {
class Sprite;
}

namespace MossgateFPS {

struct BuildingScriptableObjects {
    std::string BuildingName;
    std::string Description;
    // Carries an ObjectPlaceUtility on its root, which stands at the object's foot.
    engine::Template BuildingObject;
    std::shared_ptr<engine::Sprite> BuildingIcon;
    // The item ids of the kinds needed, and beside each how many entries of it.
    std::vector<int> buildingCostItems;
    std::vector<int> builingCostItemsAmont;
};

}  // namespace MossgateFPS
