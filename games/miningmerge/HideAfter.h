#pragma once
// HideAfter: hides its object a set time of game time after each time it is shown (a pooled burst
// frees its place this way).
#include "engine/core/Engine.h"

namespace Digfuse {

class HideAfter : public engine::Component {
  public:
    float seconds = 1.0f;

    void OnEnabled() override;

  private:
    engine::Routine Hide();
};

}  // namespace Digfuse
