/*
 * Each physics step starts from the current position and covers a share of the gap in x and y.
 */
#include "games/colourgate/services/CameraFollow.h"

using namespace engine;

namespace Lumora::Modules::Orbshift {

void CameraFollow::OnPhysicsStep() {
    if (!target) return;
    const Vector3 position = transform()->position();
    const Vector3 goal = target->transform()->position();
    const Vector3 d(goal.x - position.x, goal.y - position.y, 0);
    interpVelocity = d.magnitude() * 5;
    // A gap of 2 gives a speed of 10, so a step of 0.02 seconds covers 0.2.
    targetPos = position + d.normalized() * interpVelocity * Time::fixedDeltaTime();
    transform()->SetPosition(targetPos + offset);
}

}  // namespace Lumora::Modules::Orbshift
