/*
 * StartShake arms the shake, at once or after the delay, and OnFrame plays it out until the time
 * is used up, then puts the camera back.
 */
#include "games/colourgate/services/ShakeCamera.h"

#include "engine/render/Camera.h"

using namespace engine;

namespace Lumora::Modules::Orbshift {

void ShakeCamera::OnStart() {
    if (Camera* main = Camera::main()) mainCamera = main->transform();
    // Taken once; every shake returns here, even if the camera has been moved since.
    if (mainCamera) cameraOrigin = mainCamera->position();
    strengthDefault = strength;
    shakeTimeDefault = shakeTime;
    if (playOnAwake) StartRoutine(DelayedShake());
}

Routine ShakeCamera::DelayedShake() {
    co_await Wait::Seconds(delay);
    StartShake();
}

void ShakeCamera::StartShake() {
    // The last shake wore both values down, so each one starts from the saved defaults.
    strength = strengthDefault;
    shakeTime = shakeTimeDefault;
    isShaking = true;
}

void ShakeCamera::OnFrame() {
    if (!isShaking || !cameraObject || !mainCamera) return;
    if (shakeTime > 0) {
        shakeTime -= Time::deltaTime();
        // Added to the origin, not to the current position, so the offsets do not add up.
        const Vector3 offset(Random::Range(-strength.x, strength.x), Random::Range(-strength.y, strength.y),
                             Random::Range(-strength.z, strength.z));
        mainCamera->SetPosition(cameraOrigin + offset);
        // Applied per frame: at 0.8, a strength of 1 becomes 0.8, then 0.64.
        strength = strength * decay;
        return;
    }
    if (mainCamera->position() == cameraOrigin) return;
    mainCamera->SetPosition(cameraOrigin);
    shakeTime = 0;
    isShaking = false;
}

}  // namespace Lumora::Modules::Orbshift
