#pragma once
// The stage chooser: one numbered door per stage after the lobby, locked or open.
#include <string>

#include "app/MonoSingleton.h"
#include "engine/core/Template.h"

namespace Tandemtrek {

class ChooseStageManager : public MonoSingleton<ChooseStageManager> {
  public:
    engine::Ref<engine::SceneObject> chooseStageCanvas;
    // The parent of the door buttons.
    engine::Ref<engine::SceneObject> stageDoorContainer;
    // A template whose root holds a UIStageDoor.
    engine::Template stageDoorPrefab;

    // Builds the doors again from the stage manager's unlocks.
    void Init();
    void ShowChooseStageCanvas();

    std::string TypeName() const override { return "ChooseStageManager"; }
};

}  // namespace Tandemtrek
