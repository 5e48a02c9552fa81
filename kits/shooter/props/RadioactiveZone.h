#pragma once
// A radioactive spot: within `lowRadDistance` of its centre a low Geiger hum plays, within
// `highRadDistance` a high one, and every `timeToDamage` seconds the player loses the current band's
// damage, cut to a whole number (so the low band's 0.5 takes nothing).
#include "engine/core/Component.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace MossgateFPS {

class PlayerStats;

class RadioactiveZone : public engine::Component {
  public:
    engine::SceneObject* heigerSource = nullptr;
    engine::SceneObject* heigerSourceHi = nullptr;
    engine::Transform* player = nullptr;
    float lowRadDistance = 15;
    float highRadDistance = 5;
    PlayerStats* playerStats = nullptr;
    float damageLow = 0.5f;
    float damageHi = 2;
    float damage = 1;
    float timeToDamage = 0;
    float timer = 0;

    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
    std::string TypeName() const override { return "RadioactiveZone"; }

  private:
    void FindPlayer();
};

}  // namespace MossgateFPS
