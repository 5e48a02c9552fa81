/*
 * Turns look input into a small opposite shift of the transform and eases toward it, always
 * measured from the rest place stored at the start.
 */
#include "kits/shooter/player/Sway.h"

#include "engine/core/Scalar.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "kits/shooter/inventory/InventoryManager.h"
#include "kits/shooter/player/InputManager.h"

namespace MossgateFPS {

namespace math = engine::math;

void Sway::OnStart() {
    startX = xSwayAmount;
    startY = ySwayAmount;
    // The object must already sit at its rest place here, since every later target is built on it.
    localPos = transform()->localPosition();
}

engine::Vector2 Sway::Offset() const {
    engine::Vector2 offset;
    if (InputManager::useMobileInput) {
        const float dt = engine::Time::deltaTime();
        offset = {-InputManager::touchPanelLook.x * dt * xSwayAmount,
                  -InputManager::touchPanelLook.y * dt * ySwayAmount};
    } else {
        const float mx = engine::Input::GetAxisRaw("Mouse X");
        const float my = engine::Input::GetAxisRaw("Mouse Y");
        // Movement on either axis above the threshold lets both through. An open inventory leaves
        // the offset at zero, so the weapon drifts back to rest.
        const bool reacts = math::Abs(mx) > minSwayReaction || math::Abs(my) > minSwayReaction;
        if (reacts && !InventoryManager::showInventory) offset = {-mx * xSwayAmount, -my * ySwayAmount};
    }
    // With the defaults, a mouse x of 5 asks for -0.5 and is held at -0.35.
    offset.x = math::Clamp(offset.x, -maxXAmount, maxXAmount);
    offset.y = math::Clamp(offset.y, -maxYAmount, maxYAmount);
    return offset;
}

void Sway::OnFrame() {
    const engine::Vector2 offset = Offset();
    const engine::Vector3 target(localPos.x + offset.x, localPos.y + offset.y, localPos.z);
    // Capped at 1 so a long frame lands on the target instead of passing it.
    const float t = math::Clamp01(engine::Time::smoothDeltaTime() * smooth);
    transform()->SetLocalPosition(engine::Vector3::Lerp(transform()->localPosition(), target, t));
}

}  // namespace MossgateFPS
