/*
 * Watches the health that others lower and, once it is below zero, swaps the prop for its debris.
 */
#include "kits/shooter/weapons/ObjectHealth.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace MossgateFPS {

void ObjectHealth::OnFrame() {
    // A prop at exactly 0 still stands. The destroy check keeps debris from being spawned twice.
    if (!(health < 0) || sceneObject()->IsDestroyRequested()) return;
    if (instantiateAfterDeath && objToInstantiate)
        engine::Instantiate(objToInstantiate, transform()->position(), transform()->rotation());
    engine::Destroy(sceneObject());
}

}  // namespace MossgateFPS
