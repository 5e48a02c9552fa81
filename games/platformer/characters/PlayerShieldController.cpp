/*
 * Detaches the shield rig from the character, follows it by position each frame, and shows, hides
 * or turns the rig when the direction changes.
 */
#include "games/platformer/characters/PlayerShieldController.h"

namespace Tandemtrek {

void PlayerShieldController::OnCreate() {
    // The rig becomes a sibling of the character, which is why OnFrame has to copy the position.
    if (engine::Transform* rig = shieldRig.get()) rig->SetParent(transform()->parent(), true);
}

void PlayerShieldController::OnFrame() {
    if (engine::Transform* rig = shieldRig.get()) rig->SetPosition(transform()->position());
}

void PlayerShieldController::SetDirection(Tandemtrek::Direction value) {
    direction = value;
    UpdateShieldDirection();
}

void PlayerShieldController::UpdateShieldDirection() {
    engine::Transform* rig = shieldRig.get();
    if (rig == nullptr) return;
    if (direction == Tandemtrek::Direction::None) {
        rig->sceneObject()->SetActive(false);
        return;
    }
    rig->sceneObject()->SetActive(true);
    // Up has no case and keeps angle 0; Left is a quarter turn at 90, Right the opposite one at
    // -90.
    float angle = 0.0f;
    switch (direction) {
        case Tandemtrek::Direction::Down:
            angle = 180.0f;
            break;
        case Tandemtrek::Direction::Left:
            angle = 90.0f;
            break;
        case Tandemtrek::Direction::Right:
            angle = -90.0f;
            break;
        default:
            break;
    }
    rig->SetEulerAngles(engine::Vector3(0.0f, 0.0f, angle));
}

}  // namespace Tandemtrek
