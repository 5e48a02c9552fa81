/*
 * Each frame this passes the raw movement axes and the run key to the animator as two bools. The
 * axes come straight from the engine's input, so the on-screen stick's vector plays no part.
 */
#include "kits/shooter/player/CameraBob.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "kits/shooter/player/FPSController.h"
#include "kits/shooter/player/InputManager.h"

namespace MossgateFPS {

bool CameraBob::CheckMovement() const {
    return engine::Input::GetAxisRaw("Vertical") != 0 || engine::Input::GetAxisRaw("Horizontal") != 0;
}

void CameraBob::OnStart() {
    animator = GetComponent<engine::Animator>();
    inputManager = engine::FindFirst<InputManager>();
    controller = engine::FindFirst<FPSController>();
}

void CameraBob::OnFrame() {
    if (!animator) return;
    animator->SetBool("isMoving", CheckMovement());
    // While crouched, Run is not written at all and keeps the value it had before the crouch.
    if (!FPSController::crouch) animator->SetBool("Run", inputManager && inputManager->IsRunning());
}

}  // namespace MossgateFPS
