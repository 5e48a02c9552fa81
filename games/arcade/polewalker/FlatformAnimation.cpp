/*
 * Moves the pillar by a step limit that itself grows, so the slide speeds up. With a physics step
 * of 0.02 the limits are 0.02, 0.04, 0.06 and so on, 0.12 in all after three steps. Once `isClose`
 * is set, the pillar is no longer touched.
 */
#include "games/arcade/polewalker/FlatformAnimation.h"

using namespace engine;

void FlatformAnimation::OnPhysicsStep() {
    if (isClose) return;
    const Vector3 position = transform()->position();
    flatformPos = Vector3(position.x, locationTowards, position.z);
    timerScale += Time::deltaTime();
    const Vector3 next = Vector3::MoveTowards(position, flatformPos, timerScale);
    transform()->SetPosition(next);
    // `MoveTowards` returns the target itself once it is within reach, so the comparison does come
    // true and the slide ends.
    if (next == flatformPos) {
        isClose = true;
        timerScale = 0.0f;
    }
}
