#pragma once
// A turret's bullet: one push of forward * ForceMove in its first physics step, a spark under
// "ContainerSpaweners" at every contact it begins (it flies on), gone after 0.8 s.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"

namespace Rumbleton {

class BulletTurret : public engine::Component {
  public:
    float ForceMove = 7000.0f;
    float lifeTime = 0.8f;
    engine::Template EffectDestroy;

    void OnStart() override;
    void OnPhysicsStep() override;
    void OnContactBegin(const engine::Collision& collision) override;

  private:
    engine::Routine DestroyLater();
    bool pushed_ = false;
};

}  // namespace Rumbleton
