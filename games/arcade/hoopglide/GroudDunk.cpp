#include "games/arcade/hoopglide/GroudDunk.h"

#include "engine/physics2d/Collision2D.h"
#include "games/arcade/hoopglide/GameManagerDunk.h"
#include "games/arcade/hoopglide/PlayerDunk.h"
#include "games/arcade/hoopglide/ScoreDunk.h"

using namespace engine;
using namespace Hoopglide;

void GroudDunk::Start() {
    if (gameManager) return;
    gameManager = FindObjectOfType<GameManagerDunk>();
    if (!gameManager) Debug::LogError("GroudDunk: no GameManagerDunk in the scene");
}

void GroudDunk::OnCollisionEnter2D(const Collision2D& collision) {
    if (collision.gameObject == nullptr) return;
    auto* player = collision.gameObject->GetComponent<PlayerDunk>();
    if (player == nullptr || player->GameOver()) return;
    if (gameManager) {
        gameManager->isPlay = false;
        gameManager->isGameOver = true;
    }
    player->SetGameOver(true);
    ScoreDunk* score = FindObjectOfType<ScoreDunk>();
    if (score == nullptr) {
        Debug::LogWarning("GroudDunk: no ScoreDunk in the scene; the score is not stored");
        return;
    }
    score->HighSocreDunk();
    score->ScoreInGameDunk();
}
