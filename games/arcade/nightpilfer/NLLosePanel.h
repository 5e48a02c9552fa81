#pragma once
// The game-over screen: restart, home, and a rewarded continue that reloads the scene with the
// score kept.
#include "engine/core/Engine.h"
#include "engine/ui/Ui.h"

namespace Nightpilfer {

class NLGameManager;

class NLLosePanel : public engine::Component {
  public:
    engine::Ref<engine::Button> RestartButton;
    engine::Ref<engine::Button> HomeButton;
    engine::Ref<engine::Button> ContinueButton;
    // Held for the scene; no code uses it.
    engine::Ref<engine::SceneObject> PlayingPanel;
    engine::Ref<NLGameManager> gameManager;

    // Replaces every code listener of the panel's buttons with its own.
    void WireButtons();

    void RestartButtonClick();
    void HomeScenePresent();
    void ContinueButtonClick();
    void SetResultText(int) {}

    std::string TypeName() const override { return "NLLosePanel"; }
};

}  // namespace Nightpilfer
