/*
 * Switches the hit particles by their present state, and does nothing without a particle system.
 */
#include "games/arcade/wingtap/WTPlayerEffects.h"

namespace Wingtap {

void WTPlayerEffects::ToggleHitEffect() {
    engine::ParticleSystem* effect = hitEffect.get();
    if (effect == nullptr) return;
    if (effect->isPlaying())
        effect->Stop();
    else
        effect->Play();
}

}  // namespace Wingtap
