#pragma once
// Players: the player's side, the living units shown on the board in the order they came. The fight
// button starts the fight here; when both lists are empty the fight is over and the game UI shows the
// end panel.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics3d/Collider.h"
#include "games/miningmerge/Monster.h"
#include "games/miningmerge/Warrior.h"

namespace Digfuse {

class Enemies;
class GameController;

class Players : public engine::Component {
  public:
    std::vector<engine::Ref<Monster>> list_active_monsters;
    std::vector<engine::Ref<Warrior>> list_active_warriors;
    engine::Ref<Enemies> enemies_script;
    engine::Ref<GameController> game_controller_script;

    void OnStart() override;

    // Switches the board's slots off and releases every living shovel.
    void choose_enemy_for_fight_start();
    // Whether choose_enemy_for_fight_start ran in this scene; archers shoot only from then on.
    bool fightStarted() const { return fightStarted_; }

    // A random unit of the side, none when the list is empty.
    Monster* get_active_monster() const;
    Warrior* get_active_warrior() const;
    // A unit of the side died: removes it and runs the end test.
    void remove_from_active_monsters(Monster* mons);
    void remove_from_active_warriors(Warrior* war);
    void add_to_list_active_monster(Monster* mns);
    void add_to_list_active_warrior(Warrior* war);
    // Replaces the first entry equal to `from` by `to`; nothing when it is absent.
    void change_monster(Monster* mns_from, Monster* mns_to);
    void change_warrior(Warrior* war_from, Warrior* war_to);
    // Removes the first entry equal to the unit, with no end test; each entry passed over logs "none".
    void remove_from_list_monster(Monster* mns);
    void remove_from_list_warrior(Warrior* war);
    // Keeps `collider` from touching any living digger of the side (a released shovel, a freed spare).
    void IgnoreLivingShovels(engine::Collider* collider) const;
    void stop_all_players();
    void win_animation();
    void choose_another_enemy_for_fight() {}

  private:
    void EndTest();
    GameController* Board();

    bool fightStarted_ = false;
};

}  // namespace Digfuse
