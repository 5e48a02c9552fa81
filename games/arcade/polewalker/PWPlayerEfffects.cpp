/*
 * Toggles the death particles, so a second call while they play stops them.
 */
#include "games/arcade/polewalker/PWPlayerEfffects.h"

using namespace engine;

void PWPlayerEfffects::DieEffect() {
    if (!dieEffect) {
        Log::Warning("PWPlayerEfffects: no death effect set");
        return;
    }
    if (dieEffect->isPlaying()) {
        dieEffect->Stop();
    } else {
        dieEffect->Play();
    }
}
