/*
 * Casts a short ray from the object's foot each frame and records whether it meets a collider
 * whose own object has the wanted tag.
 */
#include "kits/shooter/building/ObjectPlaceUtility.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics3D.h"

namespace MossgateFPS {

void ObjectPlaceUtility::OnFrame() {
    // Follows the object's own tilt, so on a slope the probe points into the ground instead of
    // straight down. The preview hovers 0.1 above the spot, well within the probe's reach of 0.2.
    const engine::Vector3 down = -transform()->up();
    const engine::RayHit hit =
        engine::Physics3D::Raycast(transform()->position(), down, kProbeLength,
                                   engine::Physics3D::kDefaultRayLayers, engine::TriggerQuery::Skip);
    canPlaceObject = hit.collider && hit.collider->sceneObject()->CompareTag(tagForObjectPlace);
}

}  // namespace MossgateFPS
