#pragma once
// Warrior: an archer unit. It stays on its slot and shoots arrows from a small pool in the fight.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"

namespace Digfuse {

class Players;
class GameController;

class Warrior : public engine::Component {
  public:
    int damage = 10;
    int health = 100;
    int max_health = 100;
    engine::Ref<engine::SceneObject> canvas_parrent;
    engine::Ref<engine::Image> bar_field;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::SceneObject> arrow_animation;
    std::vector<engine::Ref<engine::SceneObject>> arrows;
    int current_arrow_index = 0;
    engine::Ref<engine::Animator> anim;
    std::string current_anim = "idle";
    bool active = false;
    bool is_enemy = false;
    engine::Template text_pref;
    int hit_coin = 5;
    engine::Ref<engine::Component> enemies_script;
    engine::Ref<Players> Players_script;
    engine::Ref<GameController> game_controller_script;

    void OnStart() override;
};

}  // namespace Digfuse
