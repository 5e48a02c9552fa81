#pragma once
// Monster: a digger unit. On the board it stands kinematic in its slot's holder; in the fight it
// falls into the wall as a shovel.
#include <string>

#include "engine/core/Engine.h"
#include "engine/nav/NavAgent.h"
#include "engine/ui/Image.h"

namespace Digfuse {

class Players;
class GameController;

class Monster : public engine::Component {
  public:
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
    engine::Ref<engine::Component> enemies_script;
    engine::Ref<GameController> game_controller_script;
    std::string current_anim = "idle";

    void OnStart() override;
};

}  // namespace Digfuse
