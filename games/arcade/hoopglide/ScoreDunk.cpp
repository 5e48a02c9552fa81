/*
 * Loads the stored best at the start, then raises it before refreshing the label whenever a score
 * is reported. Without a tagged player neither step does anything.
 */
#include "games/arcade/hoopglide/ScoreDunk.h"

#include <string>

#include "engine/store/Prefs.h"
#include "games/arcade/hoopglide/PlayerDunk.h"

using namespace engine;

namespace Hoopglide {

void ScoreDunk::OnStart() {
    highScore = Prefs::GetInt(kHighScoreKey, 0);
    if (SceneObject* tagged = SceneObject::FindWithTag("Player")) player = tagged->GetComponent<PlayerDunk>();
    if (!player) Log::Error("ScoreDunk: no object tagged \"Player\" with a PlayerDunk");
}

void ScoreDunk::ScoreInGameDunk() {
    HighSocreDunk();
    if (!player) return;
    if (textScore) textScore->text = std::to_string(player->score);
}

void ScoreDunk::HighSocreDunk() {
    if (!player) return;
    // A tie writes nothing: with a best of 7, a score of 7 leaves the store alone and 8 replaces
    // it.
    if (highScore >= player->score) return;
    highScore = player->score;
    Prefs::SetInt(kHighScoreKey, highScore);
}

}  // namespace Hoopglide
