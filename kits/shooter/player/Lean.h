#pragma once
// Leaning: while a lean key is held the view tilts and shifts to that side, less when a wall is near.
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {
class Animator;
}

namespace MossgateFPS {

class WeaponManager;

class Lean : public engine::Component {
  public:
    float leanRotationSpeed = 80;
    float leanPositionSpeed = 3;
    float maxAngle = 30;
    float leanPositionShift = 0.1f;
    float checkCollisionDistance = 0.1f;
    float leanCurrentAngle = 0;
    engine::Vector3 velocity;
    engine::Animator* additionalWeaponsAnimator = nullptr;
    WeaponManager* weaponManager = nullptr;

    // The angle and sideways shift the keys and walls ask for this frame (side: -1 left, 1 right, 0).
    struct Target {
        int side = 0;
        float angle = 0;
        float x = 0;
    };
    Target Aim() const;

    void OnStart() override;
    void OnFrame() override;
    std::string TypeName() const override { return "Lean"; }
};

}  // namespace MossgateFPS
