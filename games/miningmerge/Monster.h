#pragma once
// Monster: a digger unit. On the board it stands kinematic in its slot's holder; in the fight it
// falls into the wall as a shovel, losing health on every block it hits and earning coins for it.
#include <string>

#include "engine/core/Engine.h"
#include "engine/nav/NavAgent.h"
#include "engine/ui/Image.h"

namespace Digfuse {

class Players;
class Enemies;
class GameController;

class Monster : public engine::Component {
  public:
    static constexpr int kTopHitCoin = 200;
    static constexpr int kBigHitCoin = 100;

    int damage = 0;
    int health = 100;
    int max_health = 100;
    engine::Ref<engine::SceneObject> canvas_parrent;
    engine::Ref<engine::Image> bar_field;
    bool active = true;
    bool is_enemy = false;
    engine::Template text_pref;
    int hit_coin = 0;
    engine::Ref<engine::NavAgent> agent;
    engine::Ref<engine::SceneObject> players;
    engine::Ref<Players> Players_script;
    engine::Ref<Enemies> enemies_script;
    engine::Ref<GameController> game_controller_script;
    std::string current_anim = "idle";

    void OnStart() override;

    // Releases the shovel: it ignores the side's other shovels, falls and shows its health bar.
    void PlayGame();
    void decrease_health(int nbr);
    void instantiate_text_coin(engine::Transform* enemy, const engine::Template& pref);
    // The coins a hit of `nbr` pays: the hit itself up to 200, a flat 100 above.
    static int HitCoin(int nbr) { return nbr <= kTopHitCoin ? nbr : kBigHitCoin; }
};

}  // namespace Digfuse
