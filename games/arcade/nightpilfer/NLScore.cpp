/*
 * Settles the scores when its object starts. OnStart loads the stored best before HighSocreNL
 * compares it with the run's score; in the other order a best still at 0 would lose to any
 * positive score and be overwritten.
 */
#include "games/arcade/nightpilfer/NLScore.h"

#include <string>

#include "engine/store/Prefs.h"
#include "games/arcade/nightpilfer/UIManager.h"

using namespace engine;

namespace Nightpilfer {

void NLScore::OnStart() {
    highScore = Prefs::GetInt("NLHighScore", 0);
    ScoreNL();
    HighSocreNL();
}

int NLScore::RunScore() const {
    if (uiManager) return uiManager->Score();
    Log::Warning("Nightpilfer: the score has no UI root; it reads 0");
    return 0;
}

void NLScore::ScoreNL() {
    const int score = RunScore();
    Prefs::SetInt("CurrentScore", score);
    if (textScore) textScore->text = std::to_string(score);
}

void NLScore::HighSocreNL() {
    const int score = RunScore();
    // A tie writes nothing; with a best of 12, a run of 15 stores 15.
    if (highScore < score) {
        highScore = score;
        Prefs::SetInt("NLHighScore", highScore);
    }
    if (textHighScore) textHighScore->text = std::to_string(Prefs::GetInt("NLHighScore", 0));
    Log::Info(std::to_string(highScore));
}

}  // namespace Nightpilfer
