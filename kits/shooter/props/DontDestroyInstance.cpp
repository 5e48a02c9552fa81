/*
 * Registers its object with the engine as soon as it is created.
 */
#include "kits/shooter/props/DontDestroyInstance.h"

#include "engine/core/World.h"

namespace MossgateFPS {

void DontDestroyInstance::OnCreate() {
    engine::KeepAcrossScenes(sceneObject());
}

}  // namespace MossgateFPS
