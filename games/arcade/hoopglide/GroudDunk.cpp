/*
 * Ends the run when the character touches the ground: the contact stops the world through the
 * manager's flags, marks the player, then makes the two end-of-run calls on the score object.
 */
#include "games/arcade/hoopglide/GroudDunk.h"

#include "engine/physics2d/Collision2D.h"
#include "games/arcade/hoopglide/GameManagerDunk.h"
#include "games/arcade/hoopglide/PlayerDunk.h"
#include "games/arcade/hoopglide/ScoreDunk.h"

using namespace engine;
using namespace Hoopglide;

void GroudDunk::OnStart() {
    if (gameManager) return;
    gameManager = FindFirst<GameManagerDunk>();
    if (!gameManager) Log::Error("GroudDunk: no GameManagerDunk in the scene");
}

void GroudDunk::OnContactBegin2D(const Collision2D& collision) {
    if (collision.sceneObject == nullptr) return;
    auto* player = collision.sceneObject->GetComponent<PlayerDunk>();
    // A player already marked is ignored, so bouncing on the ground does not repeat the score
    // calls.
    if (player == nullptr || player->GameOver()) return;
    if (gameManager) {
        gameManager->isPlay = false;
        gameManager->isGameOver = true;
    }
    // Done even without a manager, since the guard above depends on it.
    player->SetGameOver(true);
    ScoreDunk* score = FindFirst<ScoreDunk>();
    if (score == nullptr) {
        Log::Warning("GroudDunk: no ScoreDunk in the scene; the score is not stored");
        return;
    }
    score->HighSocreDunk();
    score->ScoreInGameDunk();
}
