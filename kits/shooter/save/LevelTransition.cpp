#include "kits/shooter/save/LevelTransition.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/physics3d/Collider.h"
#include "kits/shooter/save/SaveData.h"

namespace MossgateFPS {

void LevelTransition::OnOverlapBegin(engine::Collider* other) {
    // Only the player changes the level: a thrown or dropped item passing through does not.
    if (leaving_ || !other->sceneObject()->CompareTag("Player")) return;
    if (!engine::Scenes::HasScene(sceneId)) {
        engine::Log::Warning("Level change to an unknown scene: " + std::to_string(sceneId));
        return;
    }
    leaving_ = true;
    if (MGInventory::SaveData* save = MGInventory::SaveData::saveInstance.get()) save->LeaveLevel();
    engine::Scenes::LoadScene(sceneId);
}

}  // namespace MossgateFPS
