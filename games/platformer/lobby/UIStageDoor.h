#pragma once
// One door of the stage chooser: its stage number, and a lock while the stage is locked. A click on
// an open door loads its stage and closes the chooser; a locked door does nothing.
#include <string>

#include "engine/ui/Interactable.h"
#include "engine/ui/Text.h"

namespace Tandemtrek {

class UIStageDoor : public engine::Interactable, public engine::PointerClickHandler {
  public:
    engine::Ref<engine::Text> doorNumberText;
    // The lock picture.
    engine::Ref<engine::SceneObject> doorCloseImages;
    engine::Ref<engine::SceneObject> chooseStageCanvas;
    bool IsUnlocked = false;
    int DoorNumber = 0;

    void InitDoor(int doorNumber, bool isUnlocked, engine::SceneObject* canvas);
    void OnClick();

    void OnPointerClick(engine::PointerEventData& eventData) override;

    std::string TypeName() const override { return "UIStageDoor"; }
};

}  // namespace Tandemtrek
