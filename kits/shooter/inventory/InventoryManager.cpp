#include "kits/shooter/inventory/InventoryManager.h"

#include "engine/core/Statics.h"

namespace MossgateFPS {

bool InventoryManager::showInventory = false;

namespace {
[[maybe_unused]] const bool registered = engine::Statics::Register(
    &InventoryManager::showInventory, [] { InventoryManager::showInventory = false; });
}  // namespace

}  // namespace MossgateFPS
