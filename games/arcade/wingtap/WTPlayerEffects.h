#pragma once
// Holder of the bird's hit particles. Its toggle is offered to the scene; no code calls it.
#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"

namespace Wingtap {

class WTPlayerEffects : public engine::Component {
  public:
    engine::Ref<engine::ParticleSystem> hitEffect;

    // Stops the hit particles when they play, else starts them.
    void ToggleHitEffect();

    std::string TypeName() const override { return "WTPlayerEffects"; }
};

}  // namespace Wingtap
