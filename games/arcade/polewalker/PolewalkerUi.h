#pragma once
// The stick-bridge game's screens: start, in-play score and end panels on one portrait canvas.
#include "engine/ui/Ui.h"

namespace Polewalker {

class GameManager;

namespace Ui {

struct Panels {
    engine::SceneObject* startPanel = nullptr;
    engine::SceneObject* scorePanel = nullptr;
    engine::SceneObject* endPanel = nullptr;
    engine::Text* scoreText = nullptr;
    engine::Text* diamondsText = nullptr;
    engine::Text* scoreEndText = nullptr;
    engine::Text* highScoreText = nullptr;
    engine::Button* playButton = nullptr;
    engine::Button* replayButton = nullptr;
    engine::Button* continueButton = nullptr;
    engine::Button* homeButton = nullptr;
};

// Builds the canvas and the three panels (the in-play one with its home and replay buttons).
Panels BuildPanels();
// Binds the start and end panels' buttons to the manager, as scene bindings.
void BindButtons(const Panels& panels, GameManager* manager);

}  // namespace Ui
}  // namespace Polewalker
