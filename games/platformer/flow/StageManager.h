#pragma once
// The stage flow. The stages are templates placed one at a time, the lobby first; the manager loads
// them behind the transition, keeps and saves which are unlocked and passed, opens the end-of-stage
// menus, and reads the pause, skip, consent and home keys. A stage placed in the scene (an object
// tagged "Stage") is played as it is: its end and the Pause key reload the scene.
#include <string>
#include <vector>

#include "app/MonoSingleton.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "games/platformer/flow/MenuManager.h"
#include "games/platformer/save/EarlierStageLists.h"

namespace Tandemtrek {

class StageManager : public MonoSingleton<StageManager> {
  public:
    // Scene links.
    engine::Ref<engine::Animator> transitionCanvas;
    engine::Ref<engine::SceneObject> UICanvas;
    engine::Ref<engine::SceneObject> pauseButton;
    engine::Ref<engine::SceneObject> skipButton;
    engine::Ref<engine::SceneObject> homeMainButton;
    engine::Ref<engine::Text> stageTitle;
    // Seconds of scaled time between a stage's end and its menu.
    float endStageDelay = 1.0f;
    bool unlockAll = false;
    // The stage templates, the lobby first.
    std::vector<engine::Template> Stages;
    // How progress saved under an earlier, shorter stage list is read.
    EarlierStageLists earlierStageLists;
    std::vector<bool> UnlockedStages;
    std::vector<bool> PassedStages;
    int CurrentStageIndex = 0;
    int maxIndex = -1;
    engine::Ref<engine::SceneObject> currentStage;
    // The scene held a stage of its own at start.
    bool isDebug = false;

    void LoadStage(int index);
    void OnStageEnded(bool isPassed, const std::string& reason);
    bool IsNextStageUnlocked() const;
    void StartTransition();
    void SaveProgress(int unlockIndex, int passIndex = -1);
    void NextStage();
    void NextStageWithAds();
    void Replay();
    void GoToMenu();
    void BackHomeMain();
    void ReloadScene();
    // Switches the key reading of the frame step on or off.
    void IsEnableScript(bool enable);
    void ShowMenuAfterDelay(MenuManager::MenuType menuType, int stage = 0);
    void LoadStageAfterAds(int index);

    void OnStart() override;
    void OnFrame() override;

    // How often this manager asked for the progress to be saved (each stage load and pass).
    long saveRequests() const { return saveRequests_; }

    std::string TypeName() const override { return "StageManager"; }

  private:
    long saveRequests_ = 0;
    engine::Routine MenuAfterDelay(MenuManager::MenuType menuType, int stage);
    bool scriptEnabled_ = true;
};

}  // namespace Tandemtrek
