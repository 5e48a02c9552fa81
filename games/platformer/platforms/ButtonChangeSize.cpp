/*
 * Scales the players on a pressed button every frame, while the base class keeps the pressed
 * state. The sound plays for each player that enters, even if the button is already down.
 */
#include "games/platformer/platforms/ButtonChangeSize.h"

#include "engine/physics2d/Collider2D.h"
#include "games/platformer/carry/CarryController.h"
#include "games/platformer/characters/Player.h"
#include "games/platformer/sound/AudioManager.h"

namespace Tandemtrek {

void ButtonChangeSize::OnOverlapBegin2D(engine::Collider2D* other) {
    ButtonIngameController::OnOverlapBegin2D(other);
    if (other == nullptr || other->GetComponent<Player>() == nullptr) return;
    PlaySound(isBigger ? "Increase Size" : "Decrease Size");
}

void ButtonChangeSize::OnFrame() {
    if (!IsPressed) return;
    // With speed 1 and a frame of 0.02 s the step is 1.02; shrinking uses its reciprocal, about
    // 0.98, so equal frames of both cancel out.
    const float step = 1.0f + speed * engine::Time::deltaTime();
    const float ratio = isBigger ? step : 1.0f / step;
    for (engine::Collider2D* other : DynamicOverlaps()) {
        if (other->GetComponent<Player>() == nullptr) continue;
        if (CarryController* carry = other->GetComponent<CarryController>())
            carry->ChangeScale(ratio, minSize, maxSize);
    }
}

}  // namespace Tandemtrek
