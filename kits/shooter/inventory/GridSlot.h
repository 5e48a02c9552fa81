#pragma once
// One cell of the inventory's grids: its place in the shared cell coordinates, whether an item lies
// on it, and the equipment panel or loot grid it belongs to.
#include "engine/core/Component.h"

namespace engine {
class Image;
}

namespace MGInventory {

class EquipmentPanel;

class GridSlot : public engine::Component {
  public:
    bool free = true;
    int x = 0;
    int y = 0;
    engine::Image* image = nullptr;
    EquipmentPanel* equipmentPanel = nullptr;
    bool isLoot = false;

    void OnEnabled() override;
    std::string TypeName() const override { return "GridSlot"; }
};

}  // namespace MGInventory
