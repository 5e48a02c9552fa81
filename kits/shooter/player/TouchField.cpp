/*
 * Measures how far the holding finger moved since the last frame and publishes it as the look
 * input, zero included.
 */
#include "kits/shooter/player/TouchField.h"

#include "engine/core/Statics.h"
#include "engine/input/Input.h"
#include "kits/shooter/player/InputManager.h"

namespace MossgateFPS::MobileInput {

engine::Vector2 TouchField::TouchDist;

namespace {
[[maybe_unused]] const bool registered =
    engine::Statics::Register(&TouchField::TouchDist, [] { TouchField::TouchDist = engine::Vector2::zero; });
}  // namespace

void TouchField::OnFrame() {
    // Cleared first, so a released or unmoved finger does not keep turning the view.
    TouchDist = engine::Vector2::zero;
    if (Pressed) {
        for (const engine::Touch& touch : engine::Input::touches()) {
            if (touch.fingerId != PointerId) continue;
            // From x 100 to 112 gives 12; the new position then becomes the next starting point.
            TouchDist = touch.position - PointerOld;
            PointerOld = touch.position;
            break;
        }
    }
    InputManager::touchPanelLook = TouchDist;
}

void TouchField::OnPointerDown(engine::PointerEventData& eventData) {
    Pressed = true;
    PointerId = eventData.pointerId;
    // Starting from the press position avoids a jump from where the last touch ended.
    PointerOld = eventData.position;
}

void TouchField::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    Pressed = false;
}

}  // namespace MossgateFPS::MobileInput
