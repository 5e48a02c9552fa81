#pragma once
// A launched rocket: its motor pushes it off once, a line cast over each frame's path finds what it
// struck, and it blows up at the hit or at the end of its life, once.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/core/Vector3.h"
#include "engine/physics3d/RayHit.h"

namespace engine {
class Collider;
class SceneObject;
}  // namespace engine

namespace MossgateFPS {

class Weapon;

class Rocket : public engine::Component {
  public:
    float startReactiveForce = 1500;
    float explosionForce = 0;
    float damageRadius = 0;
    float damage = 0;
    engine::Template explosionEffects;
    float time = 0;
    float livingTime = 5;
    engine::Vector3 lastPosition;
    Weapon* weapon = nullptr;
    std::vector<engine::Collider*> colliders;
    engine::SceneObject* effects_temp = nullptr;

    void BeginMovement();
    void Explosion(const engine::RayHit& hit, bool useHit);

    void OnFrame() override;
    std::string TypeName() const override { return "Rocket"; }

  private:
    bool moving_ = false;
    bool exploded_ = false;
};

}  // namespace MossgateFPS
