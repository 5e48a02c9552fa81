#include "kits/shooter/save/LevelPoint.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "kits/shooter/inventory/AddItemsOnStart.h"
#include "kits/shooter/inventory/MGInventory.h"
#include "kits/shooter/player/FPSController.h"
#include "kits/shooter/save/SaveData.h"

namespace MossgateFPS {

void LevelPoint::OnStart() {
    // Before any frame of the scene: a load pending restores the saved spot over this one in the
    // save component's first frame.
    myTransform = transform();
    if (movePlayerHereOnSceneEnter) {
        if (engine::SceneObject* player = engine::SceneObject::FindWithTag("Player")) {
            player->transform()->SetPosition(myTransform->position());
            player->transform()->SetRotation(myTransform->rotation());
            if (auto* controller = player->GetComponent<FPSController>()) controller->moveDirection = {};
        }
    }
    if (auto* inventory = engine::FindFirst<MGInventory::MGInventory>(true))
        inventory->levelPoint = myTransform;
    using MGInventory::SaveData;
    if (SaveData::arriving) {
        SaveData::arriving = false;
        for (auto* start : engine::FindAll<AddItemsOnStart>(true)) start->spawned = true;
    }
    // A rig the scene has just made registers after this; only a player who came along from
    // another level is registered already. The boxes fill at their own start, so the kept
    // contents replace theirs in the first frame.
    takeBack_ = loadPersistentItemsOnSceneStart && !SaveData::loadDataTrigger && SaveData::instance;
}

void LevelPoint::OnFrame() {
    if (!takeBack_) return;
    takeBack_ = false;
    using MGInventory::SaveData;
    engine::Log::Info("Loading scene persistence");
    if (SaveData* save = SaveData::saveInstance.get()) save->LoadLevelPersistence();
}

}  // namespace MossgateFPS
