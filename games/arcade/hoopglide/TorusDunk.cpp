/*
 * Watches one hoop through rim contact, overlap with its opening and the character's distance past
 * it. Entering the opening scores and sets gotPoint, which the per-frame check needs to see before
 * the character is more than 2 units past. Beyond 4 units the flags are cleared for another pass.
 * Combo and score live on the player, so the hoops share them.
 */
#include "games/arcade/hoopglide/TorusDunk.h"

#include <cstdio>

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "games/arcade/hoopglide/DunkSound.h"
#include "games/arcade/hoopglide/GameManagerDunk.h"
#include "games/arcade/hoopglide/PlayerDunk.h"
#include "games/arcade/hoopglide/ScoreDunk.h"

using namespace engine;

namespace Hoopglide {

void TorusDunk::OnStart() {
    playerObject = SceneObject::FindWithTag("Player");
    if (playerObject) player = playerObject->GetComponent<PlayerDunk>();
    if (!player)
        Log::Error("TorusDunk: no object tagged \"Player\" with a PlayerDunk; " + name() + " is idle");
    gameManager = FindFirst<GameManagerDunk>();
    if (!gameManager) Log::Error("TorusDunk: no GameManagerDunk in the scene; " + name() + " is idle");
    scoreDunk = FindFirst<ScoreDunk>();
}

void TorusDunk::LogPass(float playerX) const {
    char line[96];
    std::snprintf(line, sizeof line, "gotPoint %s player %.2f hoop %.2f", gotPoint ? "True" : "False",
                  static_cast<double>(playerX), static_cast<double>(transform()->position().x));
    Log::Info(line);
}

void TorusDunk::OnFrame() {
    if (!player || !gameManager) return;
    const float playerX = player->transform()->position().x;
    const float d = playerX - transform()->position().x;
    if (!gameManager->isGameOver && d > 2.0f && d < 3.0f && !gotPoint) {
        LogPass(playerX);
        // Runs the death steps while isGameOver is still false. Setting that flag afterwards keeps
        // this and other hoops from ending the same run twice.
        player->SetGameOver(true);
        Log::Info("Game Over!");
        gameManager->isGameOver = true;
    }
    // The reset waits until the character is beyond the 2 to 3 window; clearing gotPoint inside it
    // would turn a scored pass into a miss.
    if (d > 4.0f && gotPoint) {
        LogPass(playerX);
        touchedBad = false;
        gotPoint = false;
    }
}

void TorusDunk::OnContactBegin2D(const Collision2D& collision) {
    if (collision.sceneObject == nullptr || !collision.sceneObject->CompareTag("Player")) return;
    if (!player) return;
    // Back to 1, and touchedBad then blocks the increase, so a pass that touches the rim first is
    // worth 1 point.
    player->combo = 1;
    touchedBad = true;
    PlayDunkSound("HopDunk");
}

void TorusDunk::OnOverlapBegin2D(Collider2D* other) {
    if (other == nullptr || !other->CompareTag("Player")) return;
    if (!player) return;
    // A dead character drifting on through an opening scores nothing: the game-over view's score
    // stays the run's score, and so does the stored best.
    if (player->GameOver() || (gameManager && gameManager->isGameOver)) return;
    if (!gotPoint) {
        gotPoint = true;
        LogPass(player->transform()->position().x);
    }
    if (!touchedBad) {
        PlayDunkSound("ScoreX2");
        // Raised before it is added: from a combo of 1, two clean passes give 2 and 3 points, and
        // a rim pass after them gives 1, for 6 in total.
        player->combo += 1;
    }
    player->score += player->combo;
    if (scoreDunk) {
        scoreDunk->ScoreInGameDunk();
    } else {
        Log::Warning("TorusDunk: no ScoreDunk in the scene; the score label is not updated");
    }
}

}  // namespace Hoopglide
