#pragma once
// Takes the "PlayFootstep" event of clips on objects that have no footsteps, and does nothing.
#include "engine/core/Component.h"

namespace MossgateFPS {

class EmptyAnimationEventFix : public engine::Component {
  public:
    void OnCreate() override;
    void PlayFootstep() {}
    std::string TypeName() const override { return "EmptyAnimationEventFix"; }
};

}  // namespace MossgateFPS
