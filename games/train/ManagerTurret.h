#pragma once
// The key-driven turret on the wagon: O starts or stops firing (a bullet every DelayBtw seconds
// into ContainerBullet, muzzle particles every 0.19 s), L switches the muzzle flash.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace Rumbleton {

class ManagerTurret : public engine::Component {
  public:
    engine::Template Bullet;
    engine::Template Effectpuzzle;
    engine::Ref<engine::Transform> ContainerBullet;
    engine::Ref<engine::SceneObject> FlashFire;
    engine::Ref<engine::Transform> PositionBullet;
    engine::Ref<engine::Transform> PositionEffect;
    float DelayBtw = 0.2f;
    float effectDelay = 0.19f;
    bool Shooting = false;

    // What the O and L keys do.
    void ToggleFire();
    void ToggleFlash();

    void OnFrame() override;

  private:
    engine::Routine FireBullets();
    engine::Routine FireEffects();
};

}  // namespace Rumbleton
