#pragma once
// Weapon: one pooled arrow of an archer. Launched, it flies to its unit at 35 units a second of game
// time, hits it on arrival (a player's arrow also pays its reward, even on a unit already dead) and
// goes back, hidden, to where it first stood. A fight that ends takes every arrow out of the air.
#include "engine/core/Engine.h"

namespace Digfuse {

class GameController;

class Weapon : public engine::Component {
  public:
    static constexpr float kSpeed = 35.0f;
    static constexpr float kReach = 0.05f;

    engine::Ref<engine::SceneObject> enemy;
    int damage = 0;
    int hit_coin = 0;
    bool is_active = false;
    bool is_enemy = false;
    engine::Vector3 first_pos;
    engine::Ref<GameController> game_controller_script;

    void OnStart() override;
    void OnFrame() override;

    // Launches the arrow toward `enemy`; the transform passed is not used.
    void start_follow(engine::Transform* tr);
    void on_reached();
    void instantiate_text_coin(const engine::Template& pref);

  private:
    bool started_ = false;
    void TakeFirstPosition();
    bool Running() const;
};

}  // namespace Digfuse
