#pragma once
// Touch pick-up: a tap on an item in the world (reached through the camera's physics raycaster)
// takes it into the inventory, when the player's pick-up is in tap mode.
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace MGInventory {

class MGInventory;
class PickupItem;

class TouchPickupInventoryItem : public engine::Component, public engine::PointerClickHandler {
  public:
    PickupItem* pickupItem = nullptr;
    ::MGInventory::MGInventory* inventory = nullptr;

    void OnEnabled() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    std::string TypeName() const override { return "TouchPickupInventoryItem"; }
};

}  // namespace MGInventory
