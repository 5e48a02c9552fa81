#pragma once
// The list of item templates a game knows, found by title (a save restores its items through it).
// Each template is named after the title of the item it makes.
#include <string>
#include <vector>

#include "engine/core/Template.h"

namespace MGInventory {

class ItemDatabase {
  public:
    std::string databaseName;
    std::vector<engine::Template> items;

    // The first template whose item has `title`; an invalid template when there is none.
    engine::Template FindItem(const std::string& title) const;
    void ScanProjectItems(const std::vector<engine::Template>& list) { items = list; }
};

}  // namespace MGInventory
