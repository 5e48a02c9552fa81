#pragma once
// PressGuard: on a view that can appear under a player's finger (a game-over view), the buttons below
// it click only for presses that went down once the view had been up for `delay` seconds. A press
// that began before the view appeared, or a tap meant for the game that lands just after, clicks
// nothing; later presses work at once. The wait starts again each time the view is shown.
#include <string>

#include "engine/core/Component.h"

namespace engine {

class PressGuard : public Component {
  public:
    // Seconds of unscaled time after the view is shown before a press can click.
    float delay = 0.25f;

    // Whether a press that went down at `pressTime` (unscaled seconds) may click.
    bool Accepts(float pressTime) const;

    void OnEnabled() override;
    std::string TypeName() const override { return "PressGuard"; }

  private:
    float shownAt_ = 0.0f;
};

}  // namespace engine
