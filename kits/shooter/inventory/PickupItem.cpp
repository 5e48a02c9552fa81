/*
 * Finds what the player wants to take and passes it to the inventory. In raycast mode each frame
 * sends a ray out of the camera and a box under it is opened for searching; in trigger mode the
 * overlap callback adds the touched item directly. Both paths need the key press and the inventory
 * set up at start. Click mode does no work here.
 */
#include "kits/shooter/inventory/PickupItem.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "kits/shooter/ai/PlayerHitTarget.h"
#include "kits/shooter/inventory/InventoryManager.h"
#include "kits/shooter/inventory/Item.h"
#include "kits/shooter/inventory/LootBox.h"
#include "kits/shooter/inventory/MGInventory.h"

namespace MGInventory {

namespace {

// Triggers are skipped, so a trigger volume standing in front of a box does not stop the ray.
engine::RayHit Look(const engine::Transform* from, float distance) {
    if (!from) return {};
    return engine::Physics3D::Raycast(from->position(), from->forward(), distance,
                                      engine::Physics3D::kDefaultRayLayers, engine::TriggerQuery::Skip);
}

// Gives null for a miss, another tag or a missing component, so callers test one pointer. The
// component must sit on the collider's own object.
template <class T>
T* Tagged(const engine::RayHit& hit, const char* tag) {
    if (!hit.collider || !hit.collider->sceneObject()->CompareTag(tag)) return nullptr;
    return hit.collider->GetComponent<T>();
}

}  // namespace

void PickupItem::OnStart() {
    if (!playerCamera)
        if (const engine::Camera* camera = engine::Camera::main()) playerCamera = camera->transform();
    if (!inventory) inventory = engine::FindFirst<::MGInventory::MGInventory>(true);
    if (itemNameTooltip) itemNameTooltip->text.clear();
}

void PickupItem::OnFrame() {
    if (interactionType == InteractionType::raycastFromCamera) PickupWithRaycast();
}

void PickupItem::PickupWithRaycast() {
    const engine::RayHit hit = Look(playerCamera, raycastPickupDistance);
    // Searching starts only while the inventory is closed, so the key cannot open a second box
    // over an open one.
    const bool closed = !MossgateFPS::InventoryManager::showInventory;
    const bool pressed = engine::Input::GetKeyDown(pickupKey);
    if (LootBox* box = Tagged<LootBox>(hit, "LootBox"); box && closed && pressed) InspectLootBox(box);
    // A soldier's body opens only once he is dead: the living are not searched mid-fight.
    if (auto* zone = Tagged<MossgateFPS::PlayerHitTarget>(hit, "Flesh"); zone && closed && pressed)
        InspectLootBox(zone->SearchableBox());
}

void PickupItem::InspectLootBoxWithRaycast() {
    const engine::RayHit hit = Look(playerCamera, raycastPickupDistance);
    if (!hit.collider) {
        if (itemNameTooltip && !itemNameTooltip->text.empty()) itemNameTooltip->text.clear();
        return;
    }
    // Cleared on every hit before the box test, so the prompt stays only while a box is under the
    // ray and the inventory is closed.
    if (itemNameTooltip) itemNameTooltip->text.clear();
    LootBox* box = Tagged<LootBox>(hit, "LootBox");
    if (!box || MossgateFPS::InventoryManager::showInventory) return;
    if (itemNameTooltip) itemNameTooltip->text = "Search";
    if (engine::Input::GetKeyDown(pickupKey)) InspectLootBox(box);
}

// Accepts null, because the hit-zone path passes on whatever SearchableBox returns.
void PickupItem::InspectLootBox(LootBox* box) {
    if (inventory && box) inventory->SearchLootBox(box);
}

void PickupItem::OnOverlapStay(engine::Collider* other) {
    if (interactionType != InteractionType::triggerPickup || !other) return;
    // Overlap callbacks follow physics steps, which do not line up with frames; a per-frame key
    // test could miss a press or see it twice.
    if (!engine::Input::GetKeyDownForPhysicsStep(pickupKey)) return;
    Item* item = other->GetComponent<Item>();
    engine::Log::Info(item ? "Other item has item component" : "Other item equal null");
    if (item && inventory && other->sceneObject()->CompareTag("Item")) inventory->AddItem(item);
}

}  // namespace MGInventory
