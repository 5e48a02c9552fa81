/*
 * Looks up the object named "Player" once at start, then compares distances each frame and calls
 * SetActive only when the wanted state differs from the current one.
 */
#include "kits/shooter/props/DistanceDisable.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace MossgateFPS {

void DistanceDisable::OnStart() {
    if (engine::SceneObject* found = engine::SceneObject::Find("Player")) player = found->transform();
}

void DistanceDisable::OnFrame() {
    if (!player || !objToDisable) return;
    const bool near = (player->position() - transform()->position()).magnitude() <= distanceToDisable;
    if (objToDisable->activeSelf() != near) objToDisable->SetActive(near);
}

}  // namespace MossgateFPS
