/*
 * Looks templates up by name with a linear search; on duplicate names the entry added first wins.
 */
#include "kits/shooter/save/AssetsDatabase.h"

#include "engine/core/Log.h"

namespace MGInventory {

// Item templates carry their item's title as their name.
engine::Template AssetsDatabase::FindItem(const std::string& title) const {
    for (const engine::Template& item : items)
        if (item.name() == title) return item;
    engine::Log::Info("Find item with arg: " + title + " Item not found in database");
    return {};
}

engine::Template AssetsDatabase::FindNPC(const std::string& name) const {
    for (const engine::Template& npc : NPCs)
        if (npc.name() == name) return npc;
    // Unlike in FindItem, a miss is not logged; callers have to test the returned template.
    return {};
}

}  // namespace MGInventory
