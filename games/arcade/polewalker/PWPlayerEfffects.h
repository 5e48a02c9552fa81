#pragma once
// The hero's effects: a burst when the run ends.
#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderComponent.h"

class PWPlayerEfffects : public engine::Component {
  public:
    engine::Ref<engine::ParticleSystem> dieEffect;
    // Declared; nothing drives it.
    engine::Ref<engine::RenderComponent> runningEffectRenderer;

    // Stops the death effect when it is playing, starts it otherwise.
    void DieEffect();

    std::string TypeName() const override { return "PWPlayerEfffects"; }
};
