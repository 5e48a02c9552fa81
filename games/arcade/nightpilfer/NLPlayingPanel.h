#pragma once
// The in-run screen: the score, pause, restart and home, and the full-screen tap that pans the
// camera into place and starts the run.
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Ui.h"
#include "games/arcade/nightpilfer/NLCameraPlay.h"

namespace Nightpilfer {

class NLPausePanel;
class NLGameManager;

class NLPlayingPanel : public engine::Component {
  public:
    engine::Ref<NLPausePanel> PausePanel;
    engine::Ref<engine::Button> HomeButton;
    engine::Ref<engine::Button> RestartButton;
    engine::Ref<engine::Button> PauseButton;
    // The full-screen tap-to-start button.
    engine::Ref<engine::Button> TapLick;
    engine::Ref<engine::Text> ScoreText;
    engine::Ref<NLCameraPlay> Cam;
    engine::Ref<NLGameManager> gameManager;

    // Replaces every code listener of the panel's buttons with its own.
    void WireButtons();

    void SetScoreText(int Score);
    void SetScoreText(const std::string& text);
    void TapClickPlaying();
    void PauseButtonClick();
    void RestartButtonClick();
    void HomeMainScene();

    std::string TypeName() const override { return "NLPlayingPanel"; }
};

// Clears the carried score, destroys what the game keeps across loads and loads the hub.
void GoHome();

}  // namespace Nightpilfer
