/*
 * The goal is kept in plain fields, rewritten after each frame's animation from the target's world
 * position and rotation.
 */
#include "kits/shooter/player/IK.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"

namespace MossgateFPS {

void IK::OnStart() {
    if (!animator) animator = GetComponent<engine::Animator>();
}

void IK::OnAnimatorIK() {
    if (!animator) return;
    if (!ikActive) {
        leftHandPositionWeight = 0;
        leftHandRotationWeight = 0;
        lookAtWeight = 0;
        return;
    }
    // Without a target the goal stays as last set, weights included; only switching off clears the
    // weights.
    if (!leftHandObj) return;
    leftHandPositionWeight = 1;
    leftHandRotationWeight = 1;
    leftHandPosition = leftHandObj->position();
    leftHandRotation = leftHandObj->rotation();
}

}  // namespace MossgateFPS
