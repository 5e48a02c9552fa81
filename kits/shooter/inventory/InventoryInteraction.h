#pragma once
// The item action panel: opened beside an entry by a single click, its buttons use the entry's item,
// split its stack or drop it into the world, and each hides the panel again.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace MGInventory {

class InventoryItem;
class MGInventory;

class InventoryInteraction : public engine::Component {
  public:
    // The entry acted on; none once it is gone.
    engine::Ref<::MGInventory::InventoryItem> InventoryItem;
    ::MGInventory::MGInventory* inventory = nullptr;

    // Shows the panel beside `entry` for it.
    void Open(::MGInventory::InventoryItem* entry);
    void RemoveItem();
    void Useitem();
    void UnstackItem();

    void OnStart() override;
    std::string TypeName() const override { return "InventoryInteraction"; }

  private:
    void Hide();
};

}  // namespace MGInventory
