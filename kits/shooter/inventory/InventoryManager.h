#pragma once
// The inventory's front end: whether the inventory screen is open, and whether it shows a loot box.
#include "engine/core/Component.h"

namespace MossgateFPS {

class InventoryManager : public engine::Component {
  public:
    // Loot shows the loot grid beside the inventory.
    enum class ActiveMode { loot, inventory };

    static bool showInventory;
    ActiveMode mode = ActiveMode::inventory;
    std::string TypeName() const override { return "InventoryManager"; }
};

}  // namespace MossgateFPS
