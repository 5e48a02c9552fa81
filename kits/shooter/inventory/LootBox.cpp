#include "kits/shooter/inventory/LootBox.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "kits/shooter/inventory/Item.h"
#include "kits/shooter/inventory/MGInventory.h"

namespace MGInventory {

void LootBox::AddCopy(const engine::Template& original) {
    // Made awake, so its use listeners bind, then put away inside the box.
    engine::SceneObject* copy = engine::Instantiate(original, transform());
    if (!copy) return;
    Item* item = copy->GetComponent<Item>();
    if (!item) {
        engine::Log::Warning("Loot box " + sceneObject()->name + ": " + copy->name + " is no item");
        engine::Destroy(copy);
        return;
    }
    if (!item->madeFrom) item->madeFrom = original;
    copy->SetActive(false);
    lootBoxItems.push_back(item);
}

void LootBox::OnStart() {
    for (const engine::Template& original : lootBoxTemplates) AddCopy(original);
    if (!spawnRandomItems || randomItems.empty()) return;
    for (int i = 0; i < randomItemsCount; ++i)
        AddCopy(randomItems[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(randomItems.size())))]);
}

void LootBox::OnDestroyed() {
    // A box gone mid-search (a body removed) leaves nothing for the inventory to settle.
    for (::MGInventory::MGInventory* inventory : engine::FindAll<::MGInventory::MGInventory>(true))
        if (inventory->activeLootBox == this) inventory->activeLootBox = nullptr;
}

}  // namespace MGInventory
