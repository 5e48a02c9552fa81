/*
 * Looks a template up by a linear scan, passing over invalid entries before reading names.
 */
#include "kits/shooter/inventory/ItemDatabase.h"

namespace MGInventory {

engine::Template ItemDatabase::FindItem(const std::string& title) const {
    for (const engine::Template& item : items)
        if (item && item.name() == title) return item;
    return {};
}

}  // namespace MGInventory
