#pragma once
// An item lying in the world that the player can take: what it is, how many cells it needs in the
// inventory, how it stacks, and its use and pick-up events.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/ui/Signal.h"

namespace engine {
class Sprite;
}

namespace MGInventory {

class Item : public engine::Component {
  public:
    using OnUseEvent = engine::Signal<>;
    using OnPickupEvent = engine::Signal<>;

    int id = 0;
    std::string title;
    std::string description;
    std::string type;
    std::shared_ptr<engine::Sprite> icon;
    int width = 1;
    int height = 1;
    bool stackable = false;
    int maxStackSize = 1000000000;
    int stackSize = 1000000000;
    Item* weaponMagazine = nullptr;
    OnUseEvent onUseEvent;
    OnPickupEvent onPickupEvent;
    // The template this item's object was made from: splitting a stack makes another from it.
    engine::Template madeFrom;

    std::string TypeName() const override { return "Item"; }
};

}  // namespace MGInventory
