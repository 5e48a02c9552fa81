#include "games/arcade/nightpilfer/PlayerEffects.h"

#include "games/arcade/nightpilfer/NLPlayer.h"

using namespace engine;

void PlayerEffects::FixedUpdate() {
    if (!player) return;
    if (!player->isDead) {
        if (jumpingEffect) jumpingEffect->Stop();
        Debug::Log("No Effect");
        return;
    }
    if (jumpingEffect && !jumpingEffect->isPlaying()) jumpingEffect->Play();
    Debug::Log("Effect");
}
