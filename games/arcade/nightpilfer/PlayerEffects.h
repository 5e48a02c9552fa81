#pragma once
// The thief's death sparkle: kept stopped while the thief lives, played once it is dead.
#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"

namespace Nightpilfer {
class NLPlayer;
}

class PlayerEffects : public engine::Component {
  public:
    engine::Ref<engine::ParticleSystem> jumpingEffect;
    // Held for the scene; no code uses it.
    engine::Ref<engine::RenderComponent> runningEffectRenderer;
    engine::Ref<Nightpilfer::NLPlayer> player;

    void OnPhysicsStep() override;

    std::string TypeName() const override { return "PlayerEffects"; }
};
