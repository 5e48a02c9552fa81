/*
 * Switches the player between walking and manning a gun. Overlap shows or hides a button whose
 * click flips UsingGun, and OnFrame brings the controller, camera and gun in line with that flag.
 * While manned, OnPhysicsStep turns the pointer into CurrentRotation and OnFrame eases the gun
 * toward it.
 */
#include "games/train/GunController.h"

#include "engine/core/Quaternion.h"
#include "engine/core/Scalar.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "kits/shooter/player/FPSController.h"
#include "kits/shooter/player/PlayerStats.h"

namespace Rumbleton {

using namespace engine;

void GunController::OnOverlapBegin(Collider* other) {
    if (!other || other->sceneObject()->tag != "Player") return;
    Button* button = ButtonToActivate.get();
    if (!button) return;
    button->sceneObject()->SetActive(true);
    // Added on the first entry only; a second listener would flip UsingGun twice per click and
    // cancel it.
    if (!listening_) {
        listening_ = true;
        Ref<GunController> self(this);
        button->onClick.AddListener([self] {
            if (self) self->ToggleGun();
        });
    }
}

void GunController::OnOverlapEnd(Collider* other) {
    if (!other || other->sceneObject()->tag != "Player") return;
    if (Button* button = ButtonToActivate.get()) button->sceneObject()->SetActive(false);
}

void GunController::OnFrame() {
    MossgateFPS::FPSController* controller = PlayerObejct.get();
    SceneObject* camera = CameraShootel.get();
    if (UsingGun) {
        if (controller && controller->enabled()) controller->SetEnabled(false);
        if (camera && !camera->activeSelf()) camera->SetActive(true);
        if (Transform* gun = Gun.get()) {
            // A 0.02 s frame gives 0.2, a fifth of the way; from 0.1 s up the clamp gives 1 and
            // the gun arrives at once.
            const float t = math::Clamp01(Time::deltaTime() * 10.0f);
            gun->SetRotation(Quaternion::Slerp(gun->rotation(), Quaternion::Euler(CurrentRotation), t));
        }
        return;
    }
    // Without the death check, a dead player's disabled controller would be turned back on in the
    // next frame.
    if (controller && !controller->enabled() && !MossgateFPS::PlayerStats::isPlayerDead)
        controller->SetEnabled(true);
    if (camera && camera->activeSelf()) camera->SetActive(false);
}

void GunController::OnPhysicsStep() {
    if (!UsingGun) return;
    SceneObject* cameraObject = CameraShootel.get();
    Camera* camera = cameraObject ? cameraObject->GetComponent<Camera>() : nullptr;
    if (!camera) return;
    const Vector3 d = camera->ScreenPointToRay(Input::mousePosition()).direction.normalized();
    // The direction has unit length, so both angles stay within -50 to 50: d.y of 0.5 gives 25,
    // d.x of 0.5 gives -25.
    ValueX = d.y * 50.0f;
    ValueY = d.x * -50.0f;
    CurrentRotation = Vector3(ValueX, ValueY, ValueZ);
}

}  // namespace Rumbleton
