/*
 * Enables the assigned animator when a collider tagged "Player" enters; nothing here disables it
 * again when the player leaves.
 */
#include "kits/shooter/props/HeliTrigger.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/physics3d/Collider.h"

namespace MossgateFPS {

void HeliTrigger::OnOverlapBegin(engine::Collider* other) {
    if (other->sceneObject()->CompareTag("Player") && heliAnimator) heliAnimator->SetEnabled(true);
}

}  // namespace MossgateFPS
