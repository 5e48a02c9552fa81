#pragma once
// The gun seat on the wagon: while the player stands in its volume a button takes or leaves the
// gun. Manned, the player's controller is off, the gun camera shows and the gun turns toward the
// pointer; free, the controller is on again (never for a dead player) and the gun camera hidden.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"

namespace engine {
class Button;
class SceneObject;
class Transform;
}  // namespace engine

namespace MossgateFPS {
class FPSController;
}

namespace Rumbleton {

class GunController : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> CameraShootel;
    engine::Ref<engine::Transform> Gun;
    engine::Ref<MossgateFPS::FPSController> PlayerObejct;
    engine::Ref<engine::Button> ButtonToActivate;
    float ValueX = 0.0f;
    float ValueY = 0.0f;
    float ValueZ = 0.0f;
    engine::Vector3 CurrentRotation;
    bool UsingGun = false;

    void ToggleGun() { UsingGun = !UsingGun; }

    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnOverlapBegin(engine::Collider* other) override;
    void OnOverlapEnd(engine::Collider* other) override;

  private:
    bool listening_ = false;
};

}  // namespace Rumbleton
