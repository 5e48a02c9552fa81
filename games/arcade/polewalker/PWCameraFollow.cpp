/*
 * Measures how far the object sits from its wanted viewport point and eases the camera by that
 * offset.
 */
#include "games/arcade/polewalker/PWCameraFollow.h"

using namespace engine;

void PWCameraFollow::OnPhysicsStep() {
    Camera* camera = Camera::main();
    if (camera == nullptr) return;
    thisCamera = camera;
    const Vector3 own = transform()->position();
    // Using the object's own depth for the wanted point keeps delta free of movement along the
    // view direction.
    const float depth = camera->WorldToViewportPoint(own).z;
    const Vector3 delta = own - camera->ViewportToWorldPoint(Vector3(0.4f, 0.4f, depth));
    Transform* rig = camera->transform();
    const Vector3 destination = rig->position() + delta;
    rig->SetPosition(Vector3::SmoothDamp(rig->position(), destination, velocity, dampTimeCamera,
                                         math::Infinity, Time::deltaTime()));
}
