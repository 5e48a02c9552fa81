#pragma once
// The lobby's start: the no-hearts popup when the hearts are gone, and for a player who has not
// reached stage 1 yet, the chooser door hidden and the way to the exit door shown.
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/WorldText.h"

namespace Tandemtrek {

class StageStartManager : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> doorChooseStage;
    engine::Ref<engine::WorldText> textStartGame;
    // The lobby's no-hearts popup.
    engine::Ref<engine::SceneObject> menuObject;

    // The popup's heart button: a rewarded video for one heart.
    void Heart();

    void OnStart() override;

    std::string TypeName() const override { return "StageStartManager"; }
};

}  // namespace Tandemtrek
