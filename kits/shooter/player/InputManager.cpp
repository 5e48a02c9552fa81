/*
 * Every frame the raw axes are eased into two static factors, while the key bindings stay with the
 * instance. The touch vectors are only stored here, for the on-screen controls to write and the
 * player to read.
 */
#include "kits/shooter/player/InputManager.h"

#include "engine/core/Scalar.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"

namespace MossgateFPS {

bool InputManager::useMobileInput = false;
engine::Vector2 InputManager::joystickInputVector;
engine::Vector2 InputManager::touchPanelLook;
float InputManager::horizontalFactor = 0;
float InputManager::verticalFactor = 0;

namespace {
[[maybe_unused]] const bool registered = engine::Statics::Register(&InputManager::useMobileInput, [] {
    InputManager::useMobileInput = false;
    InputManager::joystickInputVector = engine::Vector2::zero;
    InputManager::touchPanelLook = engine::Vector2::zero;
    InputManager::horizontalFactor = 0;
    InputManager::verticalFactor = 0;
});
}  // namespace

bool InputManager::IsRunning() const {
    return engine::Input::GetKey(Run);
}

void InputManager::MovementDirection() {
    const float t = engine::Time::deltaTime() * playerBodyMovementSmoothness;
    // With a smoothness of 5 and a 0.02 second frame, a tenth of the gap closes each time: a held
    // key gives 0.1, then 0.19.
    horizontalFactor = engine::math::Lerp(horizontalFactor, engine::Input::GetAxisRaw("Horizontal"), t);
    verticalFactor = engine::math::Lerp(verticalFactor, engine::Input::GetAxisRaw("Vertical"), t);
}

void InputManager::OnCreate() {
    // The setting is copied once at creation, so changing _useMobileInput later has no effect on
    // the static that other classes read.
    useMobileInput = _useMobileInput;
}

void InputManager::OnFrame() {
    MovementDirection();
}

}  // namespace MossgateFPS
