/*
 * Moves the material's texture offset in place through a reference, scaled by frame time; without
 * a renderer it does nothing.
 */
#include "games/arcade/nightpilfer/NLLoopingBackground.h"

using namespace engine;

namespace Nightpilfer {

void NLLoopingBackground::LoopBackground() {
    if (!BackgroundRenderer) return;
    Vector2& offset = BackgroundRenderer->material.mainTextureOffset;
    offset = Vector2(offset.x + LoopSpeed * Time::deltaTime(), offset.y);
}

}  // namespace Nightpilfer
