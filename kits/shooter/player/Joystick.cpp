/*
 * Pressing and dragging share one path that turns the pointer's offset from the stick's centre
 * into a vector of length 1 at most. The result is written both to the local static and to
 * InputManager, where the player's movement reads it, and letting go zeroes both.
 */
#include "kits/shooter/player/Joystick.h"

#include "engine/core/Statics.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScreenQuad.h"
#include "kits/shooter/player/InputManager.h"

namespace MossgateFPS::MobileInput {

engine::Vector2 Joystick::inputVector;

namespace {
[[maybe_unused]] const bool registered =
    engine::Statics::Register(&Joystick::inputVector, [] { Joystick::inputVector = engine::Vector2::zero; });
}  // namespace

void Joystick::OnStart() {
    // The centre is measured once, in screen pixels, so moving the background afterwards does not
    // shift it.
    if (background) joystickPosition = engine::ScreenQuad::Of(*background).center();
}

void Joystick::Drag(engine::Vector2 position) {
    // The pointer is compared in screen pixels; the handle moves in the canvas's units.
    const float radius = (background ? engine::ScreenQuad::Of(*background).bounds().width : 0) / 2;
    const float handleRadius = (background ? background->rect().width : 0) / 2;
    const engine::Vector2 d = position - joystickPosition;
    engine::Vector2 input = engine::Vector2::zero;
    // Inside the circle the tilt is proportional, outside only the direction counts. With a radius
    // of 100 pixels, 50 to the right gives 0.5 and 300 gives 1. A zero radius also lands here,
    // which avoids dividing by it.
    if (radius <= 0 || d.magnitude() > radius)
        input = d.normalized();
    else
        input = d / radius;
    inputVector = input;
    InputManager::joystickInputVector = input;
    if (handle) handle->SetAnchoredPosition(input * handleRadius * handleLimit);
}

void Joystick::Release() {
    inputVector = engine::Vector2::zero;
    // Without this the player would keep walking in the last direction after the finger lifts.
    InputManager::joystickInputVector = engine::Vector2::zero;
    if (handle) handle->SetAnchoredPosition(engine::Vector2::zero);
}

void Joystick::OnPointerDown(engine::PointerEventData& eventData) {
    Drag(eventData.position);
}
void Joystick::OnDrag(engine::PointerEventData& eventData) {
    Drag(eventData.position);
}
void Joystick::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    Release();
}

}  // namespace MossgateFPS::MobileInput
