/*
 * Fills in one chooser door and handles its clicks. InitDoor has to run first, because until then
 * the door is locked and numbered 0. A pointer click passes the button and interactable tests
 * before reaching OnClick, which tests the lock itself and so also protects direct calls.
 */
#include "games/platformer/lobby/UIStageDoor.h"

#include "games/platformer/flow/StageManager.h"
#include "games/platformer/sound/AudioManager.h"

namespace Tandemtrek {

void UIStageDoor::InitDoor(int doorNumber, bool isUnlocked, engine::SceneObject* canvas) {
    DoorNumber = doorNumber;
    IsUnlocked = isUnlocked;
    chooseStageCanvas = canvas;
    // Text and lock picture are each optional; the stored number and unlock flag alone decide what
    // a click does.
    if (engine::Text* text = doorNumberText.get()) text->text = std::to_string(doorNumber);
    if (engine::SceneObject* lock = doorCloseImages.get()) lock->SetActive(!isUnlocked);
}

void UIStageDoor::OnPointerClick(engine::PointerEventData& eventData) {
    if (eventData.button != engine::PointerEventData::InputButton::Left) return;
    if (!IsActive() || !IsInteractable()) return;
    OnClick();
}

void UIStageDoor::OnClick() {
    if (!IsUnlocked) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->Play("UI Confirm");
    if (StageManager* stages = StageManager::Instance()) stages->LoadStage(DoorNumber);
    if (engine::SceneObject* canvas = chooseStageCanvas.get()) canvas->SetActive(false);
}

}  // namespace Tandemtrek
