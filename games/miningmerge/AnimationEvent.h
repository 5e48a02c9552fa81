#pragma once
// AnimationEvent: on an archer's model, beside its animator; hands the attack clip's two events to
// the archer above it.
#include "engine/core/Engine.h"

namespace Digfuse {

class Warrior;

class AnimationEvent : public engine::Component {
  public:
    engine::Ref<Warrior> warrior;

    void OnCreate() override;
    void OnStart() override;
    void active_arrow();
    void fight_arrow();
};

}  // namespace Digfuse
