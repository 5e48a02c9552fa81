#include "games/arcade/wingtap/ScoreBird.h"

#include "engine/store/PlayerPrefs.h"
#include "framework/KVXSoundManagement.h"

namespace Wingtap {

void ScoreBird::Start() {
    if (!gameManager) gameManager = engine::FindObjectOfType<GameManagerBird>();
    highScore = engine::PlayerPrefs::HasKey(kHighScoreKey) ? engine::PlayerPrefs::GetInt(kHighScoreKey) : 0;
    if (engine::Text* label = textScore.get()) label->text = "0";
}

void ScoreBird::UpdateScoreBird() {
    GameManagerBird* manager = gameManager.get();
    if (manager == nullptr) {
        engine::Debug::LogWarning("ScoreBird: no GameManagerBird in the scene");
        return;
    }
    manager->scoreBird += 1;
    if (engine::Text* label = textScore.get()) label->text = std::to_string(manager->scoreBird);
    HighSocre();
    if (KVXSoundManagement* sounds = KVXSoundManagement::instance()) sounds->Play("Point");
}

void ScoreBird::HighSocre() {
    const GameManagerBird* manager = gameManager.get();
    if (manager == nullptr || highScore >= manager->scoreBird) return;
    highScore = manager->scoreBird;
    engine::PlayerPrefs::SetInt(kHighScoreKey, highScore);
    engine::Debug::Log(std::to_string(highScore));
}

}  // namespace Wingtap
