#pragma once
// Players: the player's side, the living units shown on the board in the order they came.
#include <vector>

#include "engine/core/Engine.h"
#include "games/miningmerge/Monster.h"
#include "games/miningmerge/Warrior.h"

namespace Digfuse {

class Players : public engine::Component {
  public:
    std::vector<engine::Ref<Monster>> list_active_monsters;
    std::vector<engine::Ref<Warrior>> list_active_warriors;

    // A random unit of the side, none when the list is empty.
    Monster* get_active_monster() const;
    Warrior* get_active_warrior() const;
    void add_to_list_active_monster(Monster* mns);
    void add_to_list_active_warrior(Warrior* war);
    // Replaces the first entry equal to `from` by `to`; nothing when it is absent.
    void change_monster(Monster* mns_from, Monster* mns_to);
    void change_warrior(Warrior* war_from, Warrior* war_to);
    // Removes the first entry equal to the unit; each entry passed over logs "none".
    void remove_from_list_monster(Monster* mns);
    void remove_from_list_warrior(Warrior* war);
};

}  // namespace Digfuse
