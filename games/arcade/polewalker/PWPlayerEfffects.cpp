#include "games/arcade/polewalker/PWPlayerEfffects.h"

using namespace engine;

void PWPlayerEfffects::DieEffect() {
    if (!dieEffect) {
        Debug::LogWarning("PWPlayerEfffects: no death effect set");
        return;
    }
    if (dieEffect->isPlaying()) {
        dieEffect->Stop();
    } else {
        dieEffect->Play();
    }
}
