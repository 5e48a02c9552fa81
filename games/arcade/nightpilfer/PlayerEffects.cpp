/*
 * Polls the player's `isDead` flag on each physics step, so nobody has to report the death.
 * Without a player it does nothing.
 */
#include "games/arcade/nightpilfer/PlayerEffects.h"

#include "games/arcade/nightpilfer/NLPlayer.h"

using namespace engine;

void PlayerEffects::OnPhysicsStep() {
    if (!player) return;
    if (!player->isDead) {
        if (jumpingEffect) jumpingEffect->Stop();
        Log::Info("No Effect");
        return;
    }
    // A running effect is left alone, so it is not started afresh on each step.
    if (jumpingEffect && !jumpingEffect->isPlaying()) jumpingEffect->Play();
    Log::Info("Effect");
}
