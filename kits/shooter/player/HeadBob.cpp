/*
 * The bob follows the raw axes only while the controller stands on the ground and may move. In
 * every other case, a missing controller included, zeros are sent so that the bob does not keep
 * running in the air or while movement is frozen.
 */
#include "kits/shooter/player/HeadBob.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "kits/shooter/player/FPSController.h"
#include "kits/shooter/player/InputManager.h"

namespace MossgateFPS {

void HeadBob::OnStart() {
    if (!animator) animator = GetComponent<engine::Animator>();
    input = engine::FindFirst<InputManager>();
    controller = engine::FindFirst<FPSController>();
}

void HeadBob::OnFrame() {
    if (!animator) return;
    // isGrounded also updates the controller's contact flags, so this is more than a read.
    if (controller && controller->isGrounded() && FPSController::canMove) {
        animator->SetFloat("Horizontal", engine::Input::GetAxisRaw("Horizontal"));
        animator->SetFloat("Vertical", engine::Input::GetAxisRaw("Vertical"));
        animator->SetBool("Run", input && input->IsRunning());
    } else {
        animator->SetFloat("Horizontal", 0);
        animator->SetFloat("Vertical", 0);
        animator->SetBool("Run", false);
    }
}

}  // namespace MossgateFPS
