#include "games/platformer/flow/StageManager.h"

#include "app/NumScene.h"
#include "games/platformer/keys/InputManager.h"
#include "games/platformer/physics/Helper.h"

namespace Tandemtrek {

void StageManager::OnStart() {
    if (engine::SceneObject* canvas = UICanvas.get()) canvas->SetActive(true);
    maxIndex = static_cast<int>(Stages.size()) - 1;
    UnlockedStages.assign(Stages.size(), false);
    PassedStages.assign(Stages.size(), false);
    if (engine::SceneObject::FindWithTag("Stage") != nullptr) {
        isDebug = true;
        return;
    }
    LoadStage(0);
}

void StageManager::LoadStage(int index) {
    if (index < 0 || index > maxIndex) {
        engine::Log::Error("Can not load stage: max index: " + std::to_string(maxIndex) +
                           " - requested index: " + std::to_string(index));
        return;
    }
    CurrentStageIndex = index;
    UnlockedStages[static_cast<std::size_t>(index)] = true;
    if (engine::SceneObject* stage = currentStage.get()) engine::Destroy(stage);
    currentStage = engine::Instantiate(Stages[static_cast<std::size_t>(index)]);
}

bool StageManager::IsNextStageUnlocked() const {
    const int next = CurrentStageIndex + 1;
    return next >= 0 && next <= maxIndex && static_cast<std::size_t>(next) < UnlockedStages.size() &&
           UnlockedStages[static_cast<std::size_t>(next)];
}

void StageManager::OnStageEnded(bool isPassed, const std::string& reason) {
    engine::Log::Info("Stage ended: " + reason);
    (void)isPassed;
    if (isDebug) ReloadScene();
}

void StageManager::OnFrame() {
    const InputManager* input = InputManager::Instance();
    if (input == nullptr) return;
    if (isDebug && input->IsButton(GameKey::Pause, {KeyState::Release})) ReloadScene();
    if (input->IsButton(GameKey::BackMenu, {KeyState::Release})) BackHomeMain();
}

void StageManager::BackHomeMain() {
    Helper::ResumeGame();
    engine::Scenes::LoadScene(static_cast<int>(NumScene::MainScene));
}

void StageManager::ReloadScene() {
    // A reload from a stopped game (the out-of-hearts popup) must not start the stage stopped.
    Helper::ResumeGame();
    engine::Scenes::LoadScene(engine::Scenes::GetActiveScene().buildIndex);
}

}  // namespace Tandemtrek
