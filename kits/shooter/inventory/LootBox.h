#pragma once
// A container the player searches: the items it holds, inactive, until they are taken. Before its
// first frame it makes its fixed contents from their templates and, when asked, a number of random
// picks from another list (repeats allowed); made awake, their use listeners are bound.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"

namespace MGInventory {

class Item;

class LootBox : public engine::Component {
  public:
    bool spawnRandomItems = false;
    // The contents: inactive item objects held by the box.
    std::vector<Item*> lootBoxItems;
    // Fixed contents made at wake, in order, before the random picks.
    std::vector<engine::Template> lootBoxTemplates;
    std::vector<engine::Template> randomItems;
    int randomItemsCount = 0;

    void OnStart() override;
    void OnDestroyed() override;
    std::string TypeName() const override { return "LootBox"; }

  private:
    void AddCopy(const engine::Template& original);
};

}  // namespace MGInventory
