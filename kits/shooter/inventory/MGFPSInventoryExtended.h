#pragma once
// How weapons, building and saving reach the inventory: the ammunition entries of this frame, entries
// counted by item kind, and using up one grenade.
#include <optional>
#include <vector>

namespace engine {
class SceneObject;
}

namespace MGInventory {

class InventoryItem;
class MGInventory;

class MGFPSInventoryExtended {
  public:
    using Entries = std::vector<InventoryItem*>;

    // Every entry of item type "Ammo", rebuilt by the inventory each frame in its order.
    static Entries ammoItems;

    // The first `itemsValue` entries of the kind of the item on `itemObject` (entries, not stack
    // counts); none when there are fewer.
    static std::optional<Entries> SearchItemWithCount(const MGInventory* inventory,
                                                      const engine::SceneObject* itemObject, int itemsValue);
    // The same for the item kind `itemId`.
    static std::optional<Entries> SearchKindWithCount(const MGInventory* inventory, int itemId,
                                                      int itemsValue);
    // Every pair's entries in order; none unless each pair is found (or the lists differ in length).
    static std::optional<Entries> SearchItemsForBuilding(const MGInventory* inventory,
                                                         const std::vector<engine::SceneObject*>& itemObjects,
                                                         const std::vector<int>& itemsValues);
    // The same with the kinds given by their item ids.
    static std::optional<Entries> SearchKindsForBuilding(const MGInventory* inventory,
                                                         const std::vector<int>& itemIds,
                                                         const std::vector<int>& itemsValues);
    static void UseGrenade(MGInventory* inventory);
};

}  // namespace MGInventory
