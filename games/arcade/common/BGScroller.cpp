/*
 * Eases y toward a target taken anew from the current position each frame, carrying the smoothing
 * speed in velocity.y.
 */
#include "games/arcade/common/BGScroller.h"

using namespace engine;

void BGScroller::OnFrame() {
    Vector3 position = transform()->position();
    position.y = math::SmoothDamp(position.y, position.y - 0.25f, velocity.y, smoothTime, math::Infinity,
                                  Time::deltaTime());
    transform()->SetPosition(position);
}
