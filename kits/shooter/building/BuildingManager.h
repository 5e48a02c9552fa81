#pragma once
// The building menu: one button for each building the scene offers. Choosing one, with the materials
// in the inventory, closes the inventory and hands a preview of the building to the placement.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "kits/shooter/building/BuildingScriptableObjects.h"

namespace engine {
class RectTransform;
}

namespace MGInventory {
class MGInventory;
}

namespace MossgateFPS {

class ObjectPlacement;

class BuildingManager : public engine::Component {
  public:
    std::vector<BuildingScriptableObjects> buildings;
    // A button with an image and a child text for the name; a second text, when it has one, shows the
    // building's description.
    engine::Template buttonPrefab;
    engine::RectTransform* contentHolder = nullptr;
    MGInventory::MGInventory* inventory = nullptr;
    ObjectPlacement* objectPlacement = nullptr;

    // `requiredItems` are item ids; `requiredItemsValue[i]` entries of kind `requiredItems[i]` are needed.
    // Without them nothing happens.
    void Build(const std::vector<int>& requiredItems, const std::vector<int>& requiredItemsValue,
               const engine::Template& buildObject);

    void OnStart() override;
    std::string TypeName() const override { return "BuildingManager"; }
};

}  // namespace MossgateFPS
