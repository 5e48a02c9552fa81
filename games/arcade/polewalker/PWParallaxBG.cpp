/*
 * Advances the material's horizontal texture offset by frame time, without wrapping it back, so
 * the texture must repeat.
 */
#include "games/arcade/polewalker/PWParallaxBG.h"

using namespace engine;

namespace Polewalker {

void PWParallaxBG::OnCreate() {
    meshRenderer = GetComponent<MeshRenderer>();
}

void PWParallaxBG::OnFrame() {
    if (!meshRenderer) return;
    Vector2& offset = meshRenderer->material.mainTextureOffset;
    offset = Vector2(offset.x + parallaxSpeed * Time::deltaTime(), offset.y);
}

}  // namespace Polewalker
