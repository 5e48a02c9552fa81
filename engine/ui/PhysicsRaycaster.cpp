/*
 * Keeps a list of enabled raycasters and turns a screen point into the scene object hit in 3D.
 * Raycast takes its ray from the camera on the same object and returns null when that camera is
 * absent or inactive, or when nothing is hit.
 */
#include "engine/ui/PhysicsRaycaster.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Statics.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

std::vector<PhysicsRaycaster*> raycasters;
[[maybe_unused]] const bool registered = Statics::Register(&raycasters, [] { raycasters.clear(); });

}  // namespace

const std::vector<PhysicsRaycaster*>& PhysicsRaycaster::active() {
    // This is the live list and not a copy, so enabling or disabling a raycaster while looping
    // over it can invalidate the loop.
    return raycasters;
}

void PhysicsRaycaster::OnEnabled() {
    // The search keeps each raycaster listed once.
    if (std::find(raycasters.begin(), raycasters.end(), this) == raycasters.end()) raycasters.push_back(this);
}

void PhysicsRaycaster::OnDisabled() {
    std::erase(raycasters, this);
}

SceneObject* PhysicsRaycaster::Raycast(Vector2 screenPoint) const {
    const auto* camera = GetComponent<Camera>();
    if (!camera || !camera->isActiveAndEnabled()) return nullptr;
    const Ray ray = camera->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0));
    // Trigger colliders are skipped, so they do not block the solid objects behind them.
    const RayHit hit =
        Physics3D::Raycast(ray.origin, ray.direction, maxDistance, eventMask, TriggerQuery::Skip);
    return hit.collider ? hit.collider->sceneObject() : nullptr;
}

}  // namespace engine
