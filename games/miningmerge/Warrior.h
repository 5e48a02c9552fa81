#pragma once
// Warrior: an archer unit. It stays on its slot (or, for the level's side, where the scene put it),
// turns toward its target and, on the beat of its attack clip, shoots arrows from a small pool at a
// random unit of the other side: diggers first, archers once no digger is left.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"

namespace Digfuse {

class Players;
class Enemies;
class GameController;

class Warrior : public engine::Component {
  public:
    static constexpr float kTurnSeconds = 0.5f;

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
    engine::Ref<Enemies> enemies_script;
    engine::Ref<Players> Players_script;
    engine::Ref<GameController> game_controller_script;

    void OnStart() override;
    void OnFrame() override;

    void decrease_health(int nbr);
    void animate_warrior(const std::string& name_anim);
    // Attack clip events; both wait for the fight to start in this scene.
    void active_arrow();
    void fight_arrow();

  private:
    bool FightStarted() const;
    engine::Tween turn_;
};

}  // namespace Digfuse
