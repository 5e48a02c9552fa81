/*
 * Steps through `possibleColors` on a timer and, at the first tagged touch, sends that whole list
 * to the toucher as "RandomColor".
 */
#include "games/colourgate/actors/ColorBall.h"

#include "engine/physics2d/Collider2D.h"

using namespace engine;

namespace Lumora::Modules::Orbshift {

void ColorBall::OnStart() { StartRoutine(SwitchColor()); }

Routine ColorBall::SwitchColor() {
    co_await Wait::Seconds(2.0f);
    for (;;) {
        if (!possibleColors.empty()) {
            // Wraps at the end of the list: with three entries and `index` at 0, the steps give 1,
            // 2, 0, 1.
            index = index + 1 >= static_cast<int>(possibleColors.size()) ? 0 : index + 1;
            colorIndex = possibleColors[static_cast<std::size_t>(index)];
        }
        co_await Wait::Seconds(switchColorTime);
    }
}

void ColorBall::OnOverlapBegin2D(Collider2D* other) {
    if (isTouched || !other || !other->CompareTag(touchTargetTag)) return;
    // Set before anything is sent, so a second overlap finds the switch already used.
    isTouched = true;
    other->sceneObject()->SendNamed("RandomColor", possibleColors);
    sceneObject()->SetActive(false);
    if (pickupEffect) Instantiate(pickupEffect, transform()->position(), Quaternion::identity);
}

}  // namespace Lumora::Modules::Orbshift
