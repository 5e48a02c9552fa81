/*
 * Writes one log line with its object's name and its type when called.
 */
#include "kits/shooter/inventory/TestEquipmentCallback.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace MossgateFPS {

void TestEquipmentCallback::TestCallBack() {
    engine::Log::Info(sceneObject()->name + " (" + TypeName() + "): Callback");
}

}  // namespace MossgateFPS
