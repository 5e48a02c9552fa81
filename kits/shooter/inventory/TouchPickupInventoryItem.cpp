/*
 * Turns a click on a world item into an inventory add, provided the scene's PickupItem is in click
 * mode.
 */
#include "kits/shooter/inventory/TouchPickupInventoryItem.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "kits/shooter/inventory/Item.h"
#include "kits/shooter/inventory/MGInventory.h"
#include "kits/shooter/inventory/PickupItem.h"

namespace MGInventory {

void TouchPickupInventoryItem::OnEnabled() {
    // Looked up again on each enable, replacing any references set earlier.
    pickupItem = engine::FindFirst<PickupItem>(true);
    inventory = engine::FindFirst<::MGInventory::MGInventory>(true);
}

void TouchPickupInventoryItem::OnPointerClick(engine::PointerEventData& eventData) {
    if (!pickupItem || pickupItem->interactionType != PickupItem::InteractionType::clickToPickup) return;
    if (eventData.hovered.empty() || !inventory) return;
    // The item comes from the first hovered object, which need not be the one carrying this
    // component.
    engine::SceneObject* first = eventData.hovered.front().get();
    if (Item* item = first ? first->GetComponent<Item>() : nullptr) inventory->AddItem(item);
}

}  // namespace MGInventory
