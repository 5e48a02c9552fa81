#pragma once
// Enemies: the level's side, filled from the scene by ManageLevel. When both its lists are empty the
// player's side has won the shooting: confetti and the archers' cheer, with no end panel.
#include <vector>

#include "engine/core/Engine.h"
#include "games/miningmerge/Monster.h"
#include "games/miningmerge/Warrior.h"

namespace Digfuse {

class Players;
class GameController;

class Enemies : public engine::Component {
  public:
    std::vector<engine::Ref<Monster>> list_active_monsters;
    std::vector<engine::Ref<Warrior>> list_active_warriors;
    engine::Ref<Players> Players_script;
    engine::Ref<GameController> game_controller_script;

    void OnStart() override;

    Monster* get_active_monster() const;
    Warrior* get_active_warrior() const;
    void remove_from_active_monsters(Monster* mons);
    void remove_from_active_warriors(Warrior* war);
    void stop_all_enemies() {}
    void win_animation() {}
    void choose_player_for_fight_start() {}
    void choose_another_player_for_fight() {}

  private:
    void EndTest();
};

}  // namespace Digfuse
