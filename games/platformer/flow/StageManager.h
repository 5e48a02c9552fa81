#pragma once
// The stage flow. A stage placed in the scene (an object tagged "Stage") is played as it is: its
// end and the Pause key reload the scene. BackMenu, anywhere, goes home to the hub.
#include <string>
#include <vector>

#include "app/MonoSingleton.h"

namespace Tandemtrek {

class StageManager : public MonoSingleton<StageManager> {
  public:
    // Scene links.
    engine::Ref<engine::SceneObject> UICanvas;
    // The stage templates, the lobby first.
    std::vector<engine::Template> Stages;
    std::vector<bool> UnlockedStages;
    std::vector<bool> PassedStages;
    int CurrentStageIndex = 0;
    int maxIndex = -1;
    engine::Ref<engine::SceneObject> currentStage;
    // The scene held a stage of its own at start.
    bool isDebug = false;

    void OnStageEnded(bool isPassed, const std::string& reason);
    bool IsNextStageUnlocked() const;
    void LoadStage(int index);
    void BackHomeMain();
    void ReloadScene();

    void OnStart() override;
    void OnFrame() override;

    std::string TypeName() const override { return "StageManager"; }
};

}  // namespace Tandemtrek
