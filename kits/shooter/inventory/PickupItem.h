#pragma once
// How the player takes things from the world into the inventory: a look ray from the camera that
// searches loot boxes (and a fallen enemy's hit zones) when the pick-up key goes down, a trigger
// around the player that takes items on the key, or a touch on the item itself.
#include <string>

#include "engine/core/Component.h"
#include "engine/input/Input.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace MGInventory {

class LootBox;
class MGInventory;

class PickupItem : public engine::Component {
  public:
    enum class InteractionType { raycastFromCamera = 0, clickToPickup = 1, triggerPickup = 2 };

    InteractionType interactionType = InteractionType::raycastFromCamera;
    engine::KeyCode pickupKey = engine::KeyCode::F;
    engine::Transform* playerCamera = nullptr;
    float raycastPickupDistance = 3;
    ::MGInventory::MGInventory* inventory = nullptr;
    engine::Text* itemNameTooltip = nullptr;

    void PickupWithRaycast();
    // The same ray with a "Search" prompt in the tooltip text.
    void InspectLootBoxWithRaycast();
    void InspectLootBox(LootBox* box);

    void OnStart() override;
    void OnFrame() override;
    void OnOverlapStay(engine::Collider* other) override;
    std::string TypeName() const override { return "PickupItem"; }
};

}  // namespace MGInventory
