/*
 * Compares the two x positions on each frame, with the sign kept: an object still ahead of the
 * hero gives a negative distance and stays. With the hero at 20, one at 4 is 16 behind and goes,
 * while one at 5 is exactly 15 behind and remains.
 */
#include "games/arcade/polewalker/DistancedDestructor.h"

using namespace engine;

namespace Polewalker {

void DistancedDestructor::OnFrame() {
    if (!player) player = SceneObject::Find("Player");
    if (!player) return;
    if (player->transform()->position().x - transform()->position().x > 15.0f) Destroy(sceneObject());
}

}  // namespace Polewalker
