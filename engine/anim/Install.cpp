#include "engine/anim/Install.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Statics.h"

namespace engine::anim {

void Install() {
    // Components evaluate themselves in their own frame steps and the tween manager is made on
    // demand, so a run needs no frame hooks; only the tweening default is module state to reset.
    [[maybe_unused]] static const bool registered =
        Statics::Register(&Tweens::defaultEase, [] { Tweens::defaultEase = Ease::OutQuad; });
}

}  // namespace engine::anim
