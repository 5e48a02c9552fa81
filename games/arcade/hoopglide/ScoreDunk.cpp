#include "games/arcade/hoopglide/ScoreDunk.h"

#include <string>

#include "engine/store/PlayerPrefs.h"
#include "games/arcade/hoopglide/PlayerDunk.h"

using namespace engine;

namespace Hoopglide {

void ScoreDunk::Start() {
    highScore = PlayerPrefs::GetInt(kHighScoreKey, 0);
    if (GameObject* tagged = GameObject::FindWithTag("Player")) player = tagged->GetComponent<PlayerDunk>();
    if (!player) Debug::LogError("ScoreDunk: no object tagged \"Player\" with a PlayerDunk");
}

void ScoreDunk::ScoreInGameDunk() {
    HighSocreDunk();
    if (!player) return;
    if (textScore) textScore->text = std::to_string(player->score);
}

void ScoreDunk::HighSocreDunk() {
    if (!player) return;
    if (highScore >= player->score) return;
    highScore = player->score;
    PlayerPrefs::SetInt(kHighScoreKey, highScore);
}

}  // namespace Hoopglide
