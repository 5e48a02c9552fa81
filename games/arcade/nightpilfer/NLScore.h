#pragma once
// The game-over scores: stores the run's score as the carried score and keeps the best one.
#include "engine/core/Engine.h"
#include "engine/ui/Ui.h"

namespace Nightpilfer {

class NLGameManager;
class NLPlayer;
class UIManager;

class NLScore : public engine::Component {
  public:
    engine::Ref<engine::Text> textScore;
    engine::Ref<engine::Text> textHighScore;
    engine::Ref<NLGameManager> gameManager;
    engine::Ref<NLPlayer> player;
    // The best score, read on the first frame.
    int highScore = 0;
    engine::Ref<UIManager> uiManager;

    void OnStart() override;
    // Stores the UI root's score as "CurrentScore" and shows it.
    void ScoreNL();
    // Raises and stores the best score when beaten, then shows the stored best.
    void HighSocreNL();

    std::string TypeName() const override { return "NLScore"; }

  private:
    int RunScore() const;
};

}  // namespace Nightpilfer
