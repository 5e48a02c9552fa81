#pragma once
// The templates a save file may name: every item by its title, the soldiers by their name in the
// database and the zombie. A save names things; they are only ever made from these lists.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"

namespace MGInventory {

class AssetsDatabase : public engine::Component {
  public:
    std::vector<engine::Template> items;
    std::vector<engine::Template> NPCs;
    engine::Template zombie;

    // The first template whose item has `title`; an invalid template (logged) when there is none.
    engine::Template FindItem(const std::string& title) const;
    // The first soldier template whose name in the database is `name`; invalid when there is none.
    engine::Template FindNPC(const std::string& name) const;
    engine::Template ReturnZombie() const { return zombie; }

    std::string TypeName() const override { return "AssetsDatabase"; }
};

}  // namespace MGInventory
