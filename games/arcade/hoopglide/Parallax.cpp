/*
 * Records the layer's base and sprite width once, then places the layer from the camera's x on
 * each physics step and shifts the base by at most one width per step.
 */
#include "games/arcade/hoopglide/Parallax.h"

#include "engine/render/SpriteRenderer.h"
#include "games/arcade/hoopglide/GameManagerDunk.h"

using namespace engine;

namespace Hoopglide {

void Parallax::OnStart() {
    gameManager = FindFirst<GameManagerDunk>();
    if (!gameManager)
        Log::Warning("Parallax: no GameManagerDunk in the scene; " + name() + " never stops");
    startPos = transform()->position().x;
    if (auto* renderer = GetComponent<SpriteRenderer>()) {
        length = renderer->bounds().size().x;
    } else {
        Log::Warning("Parallax: " + name() + " has no sprite renderer; the layer does not wrap");
    }
}

void Parallax::OnPhysicsStep() {
    if (gameManager && gameManager->isGameOver) return;
    if (!Cam) return;
    const float x = Cam->transform()->position().x;
    const Vector3 own = transform()->position();
    transform()->SetPosition(Vector3(startPos + x * parallaxEffect, own.y, own.z));
    // The camera's movement relative to the layer. With an effect of 0.5, length 8 and base 0,
    // camera x 18 gives 9, which is past 8, so the base becomes 8. The position is already set, so
    // the jump shows on the next step.
    const float travelled = x * (1.0f - parallaxEffect);
    if (travelled > startPos + length) {
        startPos += length;
    } else if (travelled < startPos - length) {
        startPos -= length;
    }
}

}  // namespace Hoopglide
