/*
 * Turns pointer events on a button into key states in the InputManager. A press and a lift each
 * set a one-frame state at once and start a routine that sets the lasting state at the end of the
 * frame. isHeld pairs them, and LetGo ends a hold that gets no lift.
 */
#include "games/platformer/keys/GameButton.h"

#include "games/platformer/keys/InputManager.h"

namespace Tandemtrek {

void GameButton::OnPointerDown(engine::PointerEventData& eventData) {
    Interactable::OnPointerDown(eventData);
    if (eventData.button != engine::PointerEventData::InputButton::Left || !IsInteractable()) return;
    InputManager* input = InputManager::Instance();
    if (input == nullptr) return;
    // Set only once the press has reached the manager, so a lift never releases a key this button
    // did not press.
    isHeld = true;
    input->UpdateGameKeyState(thisKey, KeyState::Press);
    StartRoutine(SetKeyStateEndFrame(KeyState::Hold));
}

void GameButton::OnPointerUp(engine::PointerEventData& eventData) {
    Interactable::OnPointerUp(eventData);
    if (eventData.button != engine::PointerEventData::InputButton::Left || !isHeld) return;
    isHeld = false;
    InputManager* input = InputManager::Instance();
    if (input == nullptr) return;
    input->UpdateGameKeyState(thisKey, KeyState::Release);
    StartRoutine(SetKeyStateEndFrame(KeyState::None));
}

void GameButton::OnDisabled() {
    Interactable::OnDisabled();
    LetGo(false);
}

void GameButton::OnLateFrame() {
    Interactable::OnLateFrame();
    // The frame's readers have already run by now, so the release must last through the next frame
    // to be seen.
    if (isHeld && !IsInteractable()) LetGo(true);
}

void GameButton::LetGo(bool afterReaders) {
    if (!isHeld) return;
    isHeld = false;
    // The button's own end-of-frame steps must not bring the key back; the manager finishes the release.
    StopAllRoutines();
    if (InputManager* input = InputManager::Instance()) input->ReleaseKey(thisKey, afterReaders);
}

engine::Routine GameButton::SetKeyStateEndFrame(KeyState state) {
    // Pressed in frame 10, the key reads Press for the rest of that frame and Hold from frame 11.
    co_await engine::Wait::FrameEnd{};
    if (InputManager* input = InputManager::Instance()) input->UpdateGameKeyState(thisKey, state);
}

}  // namespace Tandemtrek
