#pragma once
// The run's score label and the stored best score "HighScoreDunk".
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

namespace Hoopglide {

class PlayerDunk;

class ScoreDunk : public engine::Component {
  public:
    static constexpr const char* kHighScoreKey = "HighScoreDunk";

    engine::Ref<engine::Text> textScore;
    engine::Ref<PlayerDunk> player;
    int highScore = 0;

    void OnStart() override;

    // Stores a new best, then shows the player's score.
    void ScoreInGameDunk();
    void HighSocreDunk();

    std::string TypeName() const override { return "ScoreDunk"; }
};

}  // namespace Hoopglide
