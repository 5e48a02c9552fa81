#include "kits/shooter/inventory/AddItemsOnStart.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "kits/shooter/inventory/Item.h"
#include "kits/shooter/inventory/MGInventory.h"

namespace MossgateFPS {

void AddItemsOnStart::OnFrame() {
    if (spawned) return;
    spawned = true;
    auto* inventory = engine::FindFirst<MGInventory::MGInventory>(true);
    if (!inventory) return;
    for (const engine::Template& original : items) {
        engine::SceneObject* copy = engine::Instantiate(original);
        MGInventory::Item* item = copy ? copy->GetComponent<MGInventory::Item>() : nullptr;
        if (item && !item->madeFrom) item->madeFrom = original;
        // A copy with no room is not left lying about where it was made.
        if (!item || !inventory->AddItem(item)) {
            if (copy) engine::Destroy(copy);
        }
    }
}

}  // namespace MossgateFPS
