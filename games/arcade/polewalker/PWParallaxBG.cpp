#include "games/arcade/polewalker/PWParallaxBG.h"

using namespace engine;

namespace Polewalker {

void PWParallaxBG::Awake() {
    meshRenderer = GetComponent<MeshRenderer>();
}

void PWParallaxBG::Update() {
    if (!meshRenderer) return;
    Vector2& offset = meshRenderer->material.mainTextureOffset;
    offset = Vector2(offset.x + parallaxSpeed * Time::deltaTime(), offset.y);
}

}  // namespace Polewalker
