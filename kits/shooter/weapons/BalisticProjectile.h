#pragma once
// A pooled bullet: pushed out at its speed when switched on, it finds what it hit by a line cast over
// each frame's path (so it never passes through thin walls), tells its weapon, and returns to the
// pool at the hit or when its time is up.
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace MossgateFPS {

class Weapon;

class BalisticProjectile : public engine::Component {
  public:
    float initialVelocity = 360;
    // Carried from the weapon; the flight does not use it.
    float airResistance = 0.1f;
    float time = 0;
    float livingTime = 1;
    engine::Vector3 lastPosition;
    Weapon* weapon = nullptr;

    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;
    std::string TypeName() const override { return "BalisticProjectile"; }
};

}  // namespace MossgateFPS
