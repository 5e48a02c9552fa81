#pragma once
// The round's keys and cursor in the window. The use key presses the first shown button of
// `useButtons` (the gun seat's, the cab's lever button), so the mouse can keep turning the view;
// Escape presses the pause button, or RESUME while paused. The cursor is locked for mouse look only
// while the player's controller runs and no panel is up: a manned gun aims at it, and the pause and
// game-over panels are clicked with it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace MossgateFPS {
class FPSController;
class InputManager;
}  // namespace MossgateFPS

namespace Rumbleton {

class DesktopControls : public engine::Component {
  public:
    std::vector<engine::Ref<engine::Button>> useButtons;
    engine::Ref<engine::Button> pauseButton;
    engine::Ref<engine::Button> resumeButton;
    std::vector<engine::Ref<engine::SceneObject>> panels;
    engine::Ref<MossgateFPS::InputManager> input;
    engine::Ref<MossgateFPS::FPSController> controller;

    void OnFrame() override;

  private:
    void Press(const std::vector<engine::Ref<engine::Button>>& buttons);
    int cursorFree_ = -1;
};

}  // namespace Rumbleton
