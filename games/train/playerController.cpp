/*
 * Turns the arrow each frame to face the spider.
 */
#include "games/train/playerController.h"

#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Rumbleton {

void playerController::OnFrame() {
    engine::SceneObject* spider = Spider.get();
    engine::SceneObject* arrow = Arrow.get();
    if (!spider || !arrow) return;
    const engine::Vector3 toward = spider->transform()->position() - arrow->transform()->position();
    // A zero direction has no rotation, so an arrow within 0.1 mm of the spider keeps its last
    // one.
    if (toward.sqrMagnitude() > 1e-8f)
        arrow->transform()->SetRotation(engine::Quaternion::LookRotation(toward));
}

}  // namespace Rumbleton
