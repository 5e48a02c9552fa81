#pragma once
// The forbidden button: a character pressing it loses a heart (and goes back to its checkpoint).
#include <string>

#include "games/platformer/platforms/ButtonIngameController.h"

namespace Tandemtrek {

class ButtonDontPushController : public ButtonIngameController {
  public:
    void PressButton(engine::Collider2D* other) override;

    std::string TypeName() const override { return "ButtonDontPushController"; }
};

}  // namespace Tandemtrek
