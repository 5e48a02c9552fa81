/*
 * Waits until a round controller exists, then takes one item from the pool and moves it to the
 * spawner's position. In `SplitMode` the item is also hung under `obstacleBG`, as the controller
 * does with its sections.
 */
#include "games/colourgate/actors/ItemSpawner.h"

#include "games/colourgate/course/GameController.h"
#include "games/colourgate/pool/TrashMan.h"

using namespace engine;

namespace Lumora::Modules::Orbshift {

void ItemSpawner::OnStart() { StartRoutine(SpawnItem()); }

Routine ItemSpawner::SpawnItem() {
    while (!GameController::Instance()) co_await Wait::NextFrame{};
    // Without a template, or when the pool gives nothing, the routine ends and no item appears.
    if (!itemToSpawn) co_return;
    SceneObject* item = TrashMan::spawn(itemToSpawn, Vector3::zero, Quaternion::identity);
    if (!item) co_return;
    item->transform()->SetPosition(transform()->position());
    GameController* controller = GameController::Instance();
    if (controller && controller->gameMode == GameMode::SplitMode && controller->obstacleBG)
        item->transform()->SetParent(controller->obstacleBG->transform(), true);
}

}  // namespace Lumora::Modules::Orbshift
