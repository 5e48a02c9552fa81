#pragma once
// The pause screen, open while game time stands still: reset, resume (its "exit") and home.
#include "engine/core/Engine.h"
#include "engine/ui/Ui.h"

namespace Nightpilfer {

class NLPlayingPanel;

class NLPausePanel : public engine::Component {
  public:
    engine::Ref<engine::Button> ResetButton;
    engine::Ref<engine::Button> ExitButton;
    engine::Ref<engine::Button> HomeButton;
    engine::Ref<NLPlayingPanel> PlayingPanel;

    // Replaces every code listener of the panel's buttons with its own.
    void WireButtons();

    void ResetButtonClick();
    void ExitButtonClick();
    void HomeMenuScene();
    void ResumeButtonClick();

    std::string TypeName() const override { return "NLPausePanel"; }

  private:
    void ShowPlaying();
};

}  // namespace Nightpilfer
