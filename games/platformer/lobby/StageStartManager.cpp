/*
 * Sets the lobby up once at start from two singletons, the hearts and the stage unlocks, and
 * either may be absent. Heart() later asks for a heart and closes the popup at once, without
 * waiting for a result.
 */
#include "games/platformer/lobby/StageStartManager.h"

#include "games/platformer/flow/StageManager.h"
#include "games/platformer/hearts/PlayerHeart.h"

namespace Tandemtrek {

void StageStartManager::OnStart() {
    const PlayerHeart* hearts = PlayerHeart::Instance();
    if (hearts != nullptr && hearts->life <= 0)
        if (engine::SceneObject* popup = menuObject.get()) popup->SetActive(true);

    const StageManager* stages = StageManager::Instance();
    // Counting starts at index 1, so unlocks of {true, false} still mean a new player.
    bool anyStage = false;
    if (stages != nullptr)
        for (std::size_t i = 1; i < stages->UnlockedStages.size(); ++i)
            anyStage = anyStage || stages->UnlockedStages[i];
    if (anyStage) return;
    if (engine::SceneObject* door = doorChooseStage.get()) door->SetActive(false);
    if (engine::WorldText* text = textStartGame.get()) text->text = "GAME START\nv";
}

void StageStartManager::Heart() {
    if (PlayerHeart* hearts = PlayerHeart::Instance()) hearts->MoreHeart();
    if (engine::SceneObject* popup = menuObject.get()) popup->SetActive(false);
}

}  // namespace Tandemtrek
