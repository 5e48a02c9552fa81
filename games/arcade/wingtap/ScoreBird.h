#pragma once
// The score: points of this visit on the label, and the best score kept under "HighScoreBird".
#include "app/MonoSingleton.h"
#include "engine/ui/Text.h"
#include "games/arcade/wingtap/GameManagerBird.h"

namespace Wingtap {

class ScoreBird : public MonoSingleton<ScoreBird> {
  public:
    static constexpr const char* kHighScoreKey = "HighScoreBird";

    engine::Ref<engine::Text> textScore;
    engine::Ref<GameManagerBird> gameManager;
    // The best score, loaded on the first frame.
    int highScore = 0;

    void OnStart() override;
    // One more point: the label, the best score, then the point sound.
    void UpdateScoreBird();
    // Stores the visit's points when they beat the best.
    void HighSocre();

    std::string TypeName() const override { return "ScoreBird"; }
};

}  // namespace Wingtap
