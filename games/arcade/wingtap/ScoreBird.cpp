/*
 * Counts points and keeps the best count stored. The count itself lives in the shared
 * GameManagerBird, where the game-over view reads it too; this class mirrors it on the label and
 * writes a new best as soon as it is reached.
 */
#include "games/arcade/wingtap/ScoreBird.h"

#include "engine/store/Prefs.h"
#include "framework/KVXSoundManagement.h"

namespace Wingtap {

void ScoreBird::OnStart() {
    if (!gameManager) gameManager = engine::FindFirst<GameManagerBird>();
    // Has to be loaded before the first point, or a count of 1 would beat the initial 0 and
    // overwrite the stored best.
    highScore = engine::Prefs::HasKey(kHighScoreKey) ? engine::Prefs::GetInt(kHighScoreKey) : 0;
    if (engine::Text* label = textScore.get()) label->text = "0";
}

void ScoreBird::UpdateScoreBird() {
    GameManagerBird* manager = gameManager.get();
    if (manager == nullptr) {
        engine::Log::Warning("ScoreBird: no GameManagerBird in the scene");
        return;
    }
    manager->scoreBird += 1;
    if (engine::Text* label = textScore.get()) label->text = std::to_string(manager->scoreBird);
    HighSocre();
    if (KVXSoundManagement* sounds = KVXSoundManagement::instance()) sounds->Play("Point");
}

void ScoreBird::HighSocre() {
    const GameManagerBird* manager = gameManager.get();
    // A tie writes nothing: with a best of 7, the seventh point returns here and the eighth stores
    // 8.
    if (manager == nullptr || highScore >= manager->scoreBird) return;
    highScore = manager->scoreBird;
    engine::Prefs::SetInt(kHighScoreKey, highScore);
    engine::Log::Info(std::to_string(highScore));
}

}  // namespace Wingtap
