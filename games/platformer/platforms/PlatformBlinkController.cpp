/*
 * Counts a delay down each frame and flips the platform between shown and hidden when it drops
 * below zero. The generator's container and the collider are switched together.
 */
#include "games/platformer/platforms/PlatformBlinkController.h"

namespace Tandemtrek {

void PlatformBlinkController::OnCreate() {
    platformGenerator = GetComponent<PlatformGenerator>();
    thisCollider = GetComponent<engine::BoxCollider2D>();
    currentDelay = startDelay;
}

void PlatformBlinkController::OnFrame() {
    currentDelay -= engine::Time::deltaTime();
    if (currentDelay < 0.0f) TogglePlatform();
}

void PlatformBlinkController::TogglePlatform() {
    isShow = !isShow;
    // Added, not assigned, so the overshoot carries over: -0.02 plus 1.5 leaves 1.48.
    currentDelay += isShow ? appearTime : intervalTime;
    if (PlatformGenerator* generator = platformGenerator.get())
        if (engine::Transform* container = generator->Container())
            container->sceneObject()->SetActive(isShow);
    if (engine::BoxCollider2D* collider = thisCollider.get()) collider->SetEnabled(isShow);
}

}  // namespace Tandemtrek
