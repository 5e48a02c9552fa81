/*
 * Runs the turret from two keys. ToggleFire flips Shooting and starts or stops two independent
 * loops, one for bullets and one for muzzle particles, each with its own delay. ToggleFlash
 * switches the flash object without touching either loop.
 */
#include "games/train/ManagerTurret.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace Rumbleton {

using namespace engine;

void ManagerTurret::OnFrame() {
    if (Input::GetKeyDown(KeyCode::O)) ToggleFire();
    if (Input::GetKeyDown(KeyCode::L)) ToggleFlash();
}

void ManagerTurret::ToggleFire() {
    Shooting = !Shooting;
    if (Shooting) {
        StartRoutine(FireBullets());
        StartRoutine(FireEffects());
    } else {
        // Ends both firing loops at once; any other routine started on this component would stop
        // with them.
        StopAllRoutines();
    }
}

void ManagerTurret::ToggleFlash() {
    if (SceneObject* flash = FlashFire.get()) flash->SetActive(!flash->activeSelf());
}

Routine ManagerTurret::FireBullets() {
    while (true) {
        // Waiting comes first, so the first bullet leaves DelayBtw seconds after the key press,
        // and the continue below still waits before trying again.
        co_await Wait::Seconds(DelayBtw);
        Transform* at = PositionBullet.get();
        if (!Bullet || !at) {
            Log::Warning("ManagerTurret: no bullet or muzzle; nothing fired");
            continue;
        }
        SceneObject* bullet = Instantiate(Bullet, at->position(), at->rotation());
        if (Transform* container = ContainerBullet.get()) bullet->transform()->SetParent(container, true);
    }
}

Routine ManagerTurret::FireEffects() {
    while (true) {
        co_await Wait::Seconds(effectDelay);
        Transform* at = PositionEffect.get();
        if (!Effectpuzzle || !at) continue;
        Instantiate(Effectpuzzle, at->position(), at->rotation(), at);
    }
}

}  // namespace Rumbleton
