/*
 * Moves the object at constant speed between two local points and swaps the destination on each
 * arrival.
 */
#include "games/platformer/stage/FloatingMovement.h"

namespace Tandemtrek {

void FloatingMovement::OnStart() {
    CalculateMovePath();
}

void FloatingMovement::CalculateMovePath() {
    pos1 = transform()->localPosition();
    pos2 = pos1 + engine::Vector3::up * moveRange;
    destination = pos2;
}

void FloatingMovement::OnFrame() {
    // Also keeps the division below from meeting zero.
    if (moveTime <= 0.0f) return;
    engine::Transform* self = transform();
    // With the defaults, a 0.016 s frame moves 0.016 * 0.1 / 0.8 = 0.002 units.
    const float step = engine::Time::deltaTime() * moveRange / moveTime;
    const engine::Vector3 next = engine::Vector3::MoveTowards(self->localPosition(), destination, step);
    self->SetLocalPosition(next);
    if (next == destination) destination = destination == pos2 ? pos1 : pos2;
}

}  // namespace Tandemtrek
