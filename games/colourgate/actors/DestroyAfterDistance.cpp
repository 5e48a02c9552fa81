/*
 * Ties a section's life to the camera and to both balls. While enabled it listens to the two death
 * events, and a routine measures its distance to the camera at a fixed interval. Both paths end in
 * `DestroyObject`.
 */
#include "games/colourgate/actors/DestroyAfterDistance.h"

#include "engine/render/Camera.h"
#include "games/colourgate/actors/PlayerController.h"
#include "games/colourgate/actors/PlayerController2.h"
#include "games/colourgate/course/GameController.h"

using namespace engine;

namespace Lumora::Modules::Orbshift {

void DestroyAfterDistance::OnEnabled() {
    // The handler tests its Ref before use, so a call that comes after the section is gone does
    // nothing.
    auto destroy = [ref = Ref<DestroyAfterDistance>(this)] {
        if (ref) ref->DestroyObject();
    };
    _deathToken = PlayerController::OnPlayerDeath().Add(destroy);
    _deathToken2 = PlayerController2::OnPlayerDeath().Add(destroy);
}

void DestroyAfterDistance::OnDisabled() {
    PlayerController::OnPlayerDeath().Remove(_deathToken);
    PlayerController2::OnPlayerDeath().Remove(_deathToken2);
}

void DestroyAfterDistance::OnStart() { StartRoutine(Check()); }

Routine DestroyAfterDistance::Check() {
    while (!GameController::Instance()) co_await Wait::NextFrame{};
    for (;;) {
        // The wait comes first, so a new section stays at least `checkTime` seconds before its
        // first check.
        co_await Wait::Seconds(checkTime);
        CheckDistance();
    }
}

void DestroyAfterDistance::CheckDistance() {
    if (!mainCamera) {
        if (Camera* main = Camera::main()) mainCamera = main->transform();
    }
    if (!mainCamera) return;
    GameController* controller = GameController::Instance();
    // `ReservedMode` keeps sections longer: the default reach of 12 becomes 22.
    const float reach =
        destroyAfterDistance + (controller && controller->gameMode == GameMode::ReservedMode ? 10.0f : 0.0f);
    const Vector3 a = transform()->position();
    const Vector3 b = mainCamera->position();
    if (Vector2::Distance(Vector2(a.x, a.y), Vector2(b.x, b.y)) > reach) DestroyObject();
}

void DestroyAfterDistance::DestroyObject() { Destroy(sceneObject()); }

}  // namespace Lumora::Modules::Orbshift
