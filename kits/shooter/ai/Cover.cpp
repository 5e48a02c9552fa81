/*
 * Fetches its own object's collider once, for CoverList to identify it by.
 */
#include "kits/shooter/ai/Cover.h"

#include "engine/core/SceneObject.h"
#include "engine/physics3d/Collider.h"

namespace MossgateFPS {

void Cover::OnStart() {
    m_collider = sceneObject()->GetComponent<engine::Collider>();
}

}  // namespace MossgateFPS
