#pragma once
// A thrown grenade: its fuse runs from the throw, then it blasts everything within its radius and
// leaves its effect behind.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"

namespace engine {
class Collider;
class SceneObject;
class Transform;
}  // namespace engine

namespace MossgateFPS {

class Grenade : public engine::Component {
  public:
    float explosionTimer = 0;
    float explosionForce = 0;
    float damageRadius = 0;
    float damage = 0;
    engine::Template explosionEffects;
    std::vector<engine::Collider*> colliders;
    engine::SceneObject* effects_temp = nullptr;

    engine::Routine Timer(float seconds);
    void Explosion();
    // Who the blast names as its sender: the player, or the grenade itself without one.
    engine::Transform* DamageSender() const;

    void OnEnabled() override;
    std::string TypeName() const override { return "Grenade"; }

  private:
    bool exploded_ = false;
};

}  // namespace MossgateFPS
