/*
 * Casts a ray 4 units down the object's own axis each frame, ignoring triggers, and records the
 * tag it meets.
 */
#include "kits/shooter/world/GetCollisionTag.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics3D.h"

namespace MossgateFPS {

void GetCollisionTag::OnFrame() {
    const engine::RayHit hit =
        engine::Physics3D::Raycast(transform()->position(), -transform()->up(), 4,
                                   engine::Physics3D::kDefaultRayLayers, engine::TriggerQuery::Skip);
    // A miss keeps the previous tag.
    if (hit.collider) contactTag = hit.collider->sceneObject()->tag;
}

}  // namespace MossgateFPS
