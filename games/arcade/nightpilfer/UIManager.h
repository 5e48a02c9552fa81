#pragma once
// The game's screen root: links and wires its three panels when created, opens on the playing
// panel and shows the score carried into this scene.
#include "engine/core/Engine.h"
#include "games/arcade/nightpilfer/NLLosePanel.h"
#include "games/arcade/nightpilfer/NLPausePanel.h"
#include "games/arcade/nightpilfer/NLPlayingPanel.h"

namespace Nightpilfer {

class UIManager : public engine::Component {
  public:
    engine::Ref<NLPlayingPanel> PlayingPanel;
    engine::Ref<NLLosePanel> LosePanel;
    engine::Ref<NLPausePanel> PausePanel;
    // The run's score as last shown.
    int score = 0;

    int Score() const { return score; }
    void SetScore(int value) { score = value; }

    void OnCreate() override;
    void OnStart() override;

    std::string TypeName() const override { return "UIManager"; }
};

}  // namespace Nightpilfer
