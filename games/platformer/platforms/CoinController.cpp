/*
 * Takes the coin on its first overlap, whichever collider it is, then hides it.
 */
#include "games/platformer/platforms/CoinController.h"

#include "games/platformer/platforms/CoinManager.h"
#include "games/platformer/sound/AudioManager.h"

namespace Tandemtrek {

void CoinController::OnOverlapBegin2D(engine::Collider2D*) {
    // Several colliders may enter before the object is inactive; the flag keeps the coin from
    // counting twice.
    if (taken) return;
    taken = true;
    PlaySound("Coin");
    if (CoinManager* coins = CoinManager::Instance())
        coins->TakeCoin();
    else
        engine::Log::Warning("CoinController: no CoinManager in the scene; the coin counts for nothing");
    sceneObject()->SetActive(false);
}

}  // namespace Tandemtrek
