#include "kits/shooter/save/LevelPoint.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "kits/shooter/inventory/MGInventory.h"
#include "kits/shooter/player/FPSController.h"
#include "kits/shooter/save/SaveData.h"

namespace MossgateFPS {

void LevelPoint::OnFrame() {
    if (done_) return;
    done_ = true;
    myTransform = transform();
    using MGInventory::SaveData;
    const bool arriving = SaveData::arriving;
    SaveData::arriving = false;
    // A fresh start leaves the player where the scene put it; an arrival brings it here.
    if (movePlayerHereOnSceneEnter && arriving) {
        if (engine::SceneObject* player = engine::SceneObject::FindWithTag("Player")) {
            player->transform()->SetPosition(myTransform->position());
            player->transform()->SetRotation(myTransform->rotation());
            if (auto* controller = player->GetComponent<FPSController>()) controller->moveDirection = {};
        }
    }
    if (auto* inventory = engine::FindFirst<MGInventory::MGInventory>(true))
        inventory->levelPoint = myTransform;
    SaveData* save = SaveData::saveInstance.get();
    if (!arriving || !save) return;
    save->ArriveWithCarried();
    if (loadPersistentItemsOnSceneStart && !SaveData::loadDataTrigger && SaveData::instance) {
        engine::Log::Info("Loading scene persistence");
        save->LoadLevelPersistence();
    }
}

}  // namespace MossgateFPS
