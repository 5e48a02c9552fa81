/*
 * Builds the stage chooser, one door per stage after the lobby, from StageManager's lists. The
 * doors are rebuilt each time the chooser opens, so their locks match the current progress.
 */
#include "games/platformer/lobby/ChooseStageManager.h"

#include <vector>

#include "games/platformer/flow/StageManager.h"
#include "games/platformer/lobby/UIStageDoor.h"

namespace Tandemtrek {

void ChooseStageManager::Init() {
    engine::SceneObject* container = stageDoorContainer.get();
    const StageManager* stages = StageManager::Instance();
    if (container == nullptr || stages == nullptr) return;
    // Collected first, so that destroying the doors cannot disturb the child list being walked.
    std::vector<engine::SceneObject*> old;
    for (engine::Transform* child : container->transform()->children()) old.push_back(child->sceneObject());
    for (engine::SceneObject* child : old) engine::Destroy(child);
    const std::size_t count = stages->Stages.size();
    if (count < 2) return;
    // Stage 0 is the lobby and gets no door: 5 stages give doors 1 to 4.
    for (std::size_t i = 1; i < count; ++i) {
        engine::SceneObject* object = engine::Instantiate(stageDoorPrefab, container->transform());
        object->name = "StageDoor " + std::to_string(i);
        if (UIStageDoor* door = object->GetComponent<UIStageDoor>())
            door->InitDoor(static_cast<int>(i),
                           i < stages->UnlockedStages.size() && stages->UnlockedStages[i],
                           chooseStageCanvas.get());
    }
}

void ChooseStageManager::ShowChooseStageCanvas() {
    // Before the canvas appears, so it never shows old locks.
    Init();
    if (StageManager* stages = StageManager::Instance()) stages->StartTransition();
    if (engine::SceneObject* canvas = chooseStageCanvas.get()) canvas->SetActive(true);
}

}  // namespace Tandemtrek
