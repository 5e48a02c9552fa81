/*
 * Finds and uses up inventory entries for callers outside the screen. Requests by scene object are
 * first reduced to item ids, and the id searches then walk the inventory in its own order.
 * Searches only read; UseGrenade changes the inventory. The shared ammunition list holds plain
 * pointers that MGInventory::OnFrame refills, so it is good for the current frame and not for
 * keeping.
 */
#include "kits/shooter/inventory/MGFPSInventoryExtended.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Statics.h"
#include "kits/shooter/inventory/InventoryItem.h"
#include "kits/shooter/inventory/Item.h"
#include "kits/shooter/inventory/MGInventory.h"

namespace MGInventory {

MGFPSInventoryExtended::Entries MGFPSInventoryExtended::ammoItems;

namespace {
// The list is static and would carry entry pointers past the scene that owned them, so a function
// that empties it is registered. The constant exists only to run that registration at load.
[[maybe_unused]] const bool registered = engine::Statics::Register(
    &MGFPSInventoryExtended::ammoItems, [] { MGFPSInventoryExtended::ammoItems.clear(); });
}  // namespace

std::optional<MGFPSInventoryExtended::Entries> MGFPSInventoryExtended::SearchItemWithCount(
    const MGInventory* inventory, const engine::SceneObject* itemObject, int itemsValue) {
    const Item* kind = itemObject ? itemObject->GetComponent<Item>() : nullptr;
    if (!kind) return std::nullopt;
    return SearchKindWithCount(inventory, kind->id, itemsValue);
}

std::optional<MGFPSInventoryExtended::Entries> MGFPSInventoryExtended::SearchKindWithCount(
    const MGInventory* inventory, int itemId, int itemsValue) {
    if (!inventory) return std::nullopt;
    Entries found;
    for (InventoryItem* entry : inventory->inventoryItems) {
        if (entry->item && entry->item->id == itemId) found.push_back(entry);
        // Tested after each entry, so a request for 2 stops at the second match; reaching the end
        // means there were too few.
        if (static_cast<int>(found.size()) == itemsValue) return found;
    }
    return std::nullopt;
}

std::optional<MGFPSInventoryExtended::Entries> MGFPSInventoryExtended::SearchItemsForBuilding(
    const MGInventory* inventory, const std::vector<engine::SceneObject*>& itemObjects,
    const std::vector<int>& itemsValues) {
    std::vector<int> ids;
    for (const engine::SceneObject* object : itemObjects) {
        const Item* kind = object ? object->GetComponent<Item>() : nullptr;
        if (!kind) return std::nullopt;
        ids.push_back(kind->id);
    }
    return SearchKindsForBuilding(inventory, ids, itemsValues);
}

std::optional<MGFPSInventoryExtended::Entries> MGFPSInventoryExtended::SearchKindsForBuilding(
    const MGInventory* inventory, const std::vector<int>& itemIds, const std::vector<int>& itemsValues) {
    if (itemIds.size() != itemsValues.size()) return std::nullopt;
    Entries all;
    for (std::size_t i = 0; i < itemIds.size(); ++i) {
        std::optional<Entries> found = SearchKindWithCount(inventory, itemIds[i], itemsValues[i]);
        // One missing kind discards what was gathered, so a caller gets a complete set of entries
        // or none.
        if (!found) return std::nullopt;
        all.insert(all.end(), found->begin(), found->end());
    }
    return all;
}

void MGFPSInventoryExtended::UseGrenade(MGInventory* inventory) {
    if (!inventory) return;
    for (InventoryItem* entry : inventory->inventoryItems) {
        Item* item = entry->item.get();
        if (!item || item->title != "Grenade") continue;
        // The event comes first because RemoveItem destroys the item. A stack of 3 then becomes 2,
        // while a last or unstackable grenade leaves the inventory.
        item->onUseEvent.Invoke();
        if (item->stackable && item->stackSize > 1)
            --item->stackSize;
        else
            inventory->RemoveItem(entry);
        // Leaving at once is required as well as enough: RemoveItem erases from the list this loop
        // is walking.
        return;
    }
}

}  // namespace MGInventory
