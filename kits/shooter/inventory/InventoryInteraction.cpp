/*
 * Links the action panel's buttons to the inventory. Open remembers the clicked entry and moves
 * the panel beside it; a button then passes that entry to the inventory and hides the panel, even
 * if the entry has gone in the meantime.
 */
#include "kits/shooter/inventory/InventoryInteraction.h"

#include <array>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "kits/shooter/inventory/InventoryItem.h"
#include "kits/shooter/inventory/MGInventory.h"

namespace MGInventory {

void InventoryInteraction::OnStart() {
    if (!inventory) inventory = engine::FindFirst<::MGInventory::MGInventory>(true);
}

void InventoryInteraction::Open(::MGInventory::InventoryItem* entry) {
    if (!entry) return;
    InventoryItem = entry;
    sceneObject()->SetActive(true);
    // The last sibling is drawn over the others, so entries do not cover the panel.
    transform()->SetAsLastSibling();
    // The panel's top-left corner (its pivot) a little right of the entry's top-right corner.
    auto* panel = dynamic_cast<engine::RectTransform*>(transform());
    const auto* rect = dynamic_cast<const engine::RectTransform*>(entry->transform());
    // The entry is already set and the panel shown, so without both rects it still works, just
    // where it last stood.
    if (!panel || !rect) return;
    std::array<engine::Vector3, 4> corners;
    rect->GetWorldCorners(corners);
    transform()->SetPosition(corners[2]);
    // The shift of 4 is in canvas units, hence made on the anchored position after the world
    // position is set.
    panel->SetAnchoredPosition(panel->anchoredPosition() + engine::Vector2(4, 0));
}

void InventoryInteraction::Hide() {
    sceneObject()->SetActive(false);
}

void InventoryInteraction::RemoveItem() {
    if (inventory && InventoryItem) inventory->DropItem(InventoryItem.get());
    Hide();
}

void InventoryInteraction::Useitem() {
    if (inventory && InventoryItem) inventory->UseItem(InventoryItem.get(), false);
    Hide();
}

void InventoryInteraction::UnstackItem() {
    if (inventory && InventoryItem) inventory->SubstractStack(InventoryItem.get());
    Hide();
}

}  // namespace MGInventory
