#pragma once
// A container the player searches: the items it holds, inactive, until they are taken.
#include <vector>

#include "engine/core/Component.h"

namespace MGInventory {

class Item;

class LootBox : public engine::Component {
  public:
    std::vector<Item*> lootBoxItems;

    std::string TypeName() const override { return "LootBox"; }
};

}  // namespace MGInventory
