/*
 * Overwrites its object's name once, on creation, whatever it was before.
 */
#include "kits/shooter/props/NameFix.h"

#include "engine/core/SceneObject.h"

namespace MossgateFPS {

void NameFix::OnCreate() {
    sceneObject()->name = "GamePrefab";
}

}  // namespace MossgateFPS
