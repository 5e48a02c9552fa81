#include "games/arcade/common/BGScroller.h"

using namespace engine;

void BGScroller::Update() {
    Vector3 position = transform()->position();
    position.y = Mathf::SmoothDamp(position.y, position.y - 0.25f, velocity.y, smoothTime, Mathf::Infinity,
                                   Time::deltaTime());
    transform()->SetPosition(position);
}
