/*
 * Slides a background layer by a share of the camera's x, shifting its base by whole sprite
 * widths.
 */
#include "games/arcade/polewalker/PWParallax.h"

#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace Polewalker {

void PWParallax::OnStart() {
    startPos = transform()->position().x;
    if (auto* renderer = GetComponent<SpriteRenderer>()) {
        length = renderer->bounds().size().x;
    } else {
        Log::Warning("PWParallax: " + name() + " has no sprite renderer; the layer does not wrap");
    }
}

void PWParallax::OnPhysicsStep() {
    if (!Cam) return;
    const float x = Cam->transform()->position().x;
    const Vector3 own = transform()->position();
    transform()->SetPosition(Vector3(startPos + x * parallaxEffect, own.y, own.z));
    // Camera motion relative to the layer: with parallaxEffect 0.5, length 10 and base 0, camera x
    // 22 gives 11, so the base becomes 10.
    const float travelled = x * (1.0f - parallaxEffect);
    if (travelled > startPos + length) {
        startPos += length;
    } else if (travelled < startPos - length) {
        startPos -= length;
    }
}

}  // namespace Polewalker
