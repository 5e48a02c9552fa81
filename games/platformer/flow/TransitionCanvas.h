#pragma once
// The transition overlay. Its fade runs in unscaled time while the game is stopped, and its end
// event lets the game run again, unless a popup is open: that popup restarts the game when it closes.
#include <string>

#include "engine/core/Engine.h"

namespace Tandemtrek {

class TransitionCanvas : public engine::Component {
  public:
    // The fade's end event.
    void ResumeGame();

    void OnCreate() override;

    std::string TypeName() const override { return "TransitionCanvas"; }
};

}  // namespace Tandemtrek
