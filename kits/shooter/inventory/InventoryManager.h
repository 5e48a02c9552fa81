#pragma once
// The inventory's front end: whether the inventory screen is open.
#include "engine/core/Component.h"

namespace MossgateFPS {

class InventoryManager : public engine::Component {
  public:
    static bool showInventory;
    std::string TypeName() const override { return "InventoryManager"; }
};

}  // namespace MossgateFPS
