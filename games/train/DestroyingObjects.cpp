/*
 * Starts a routine that waits waitingTime seconds and then destroys the object this component sits
 * on.
 */
#include "games/train/DestroyingObjects.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace Rumbleton {

void DestroyingObjects::OnStart() {
    StartRoutine(DestroyLater());
}

engine::Routine DestroyingObjects::DestroyLater() {
    co_await engine::Wait::Seconds(waitingTime);
    engine::Destroy(sceneObject());
}

}  // namespace Rumbleton
