/*
 * Turns the pointer events of a touch button into press and release signals for listeners.
 */
#include "kits/shooter/weapons/TouchHoldButton.h"

namespace MossgateFPS {

void TouchHoldButton::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    onPress.Invoke();
}

void TouchHoldButton::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    onRelease.Invoke();
}

}  // namespace MossgateFPS
