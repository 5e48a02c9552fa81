/*
 * Reloads the active scene once per press of T, settling the player rig's fate before the load
 * starts; without a save instance it is a plain reload.
 */
#include "kits/shooter/world/GameManagerDemo.h"

#include "engine/core/Scenes.h"
#include "engine/input/Input.h"
#include "kits/shooter/save/SaveData.h"

namespace MossgateFPS {

void GameManagerDemo::OnFrame() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::T)) return;
    if (MGInventory::SaveData* save = MGInventory::SaveData::saveInstance.get()) {
        // A kept rig would come back still dead.
        MGInventory::SaveData::KeepRigThroughLoad();
        save->ReplaceDeadRig();
    }
    engine::Scenes::LoadScene(engine::Scenes::GetActiveScene().buildIndex);
}

}  // namespace MossgateFPS
