#include "kits/shooter/save/RegisterPlayerInstance.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "kits/shooter/save/SaveData.h"

namespace MossgateFPS {

void RegisterPlayerInstance::OnStart() {
    engine::SceneObject* registered = MGInventory::SaveData::instance.get();
    // Only another rig is a duplicate: the registered one meeting itself again stays.
    if (registered && registered != sceneObject()) {
        engine::Log::Info("Destroy player duplicate. Player instance already exists");
        engine::Destroy(sceneObject());
        return;
    }
    MGInventory::SaveData::instance = sceneObject();
}

}  // namespace MossgateFPS
