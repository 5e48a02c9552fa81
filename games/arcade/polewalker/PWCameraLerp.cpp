/*
 * Logs a greeting on the first frame when SceneStarted() holds; CameraLerp finishes at once.
 */
#include "games/arcade/polewalker/PWCameraLerp.h"

#include "games/arcade/polewalker/StateManager.h"

using namespace engine;

namespace Polewalker {

void PWCameraLerp::OnStart() {
    if (SceneStarted()) Log::Info("Hello");
}

Routine PWCameraLerp::CameraLerp() {
    co_return;
}

}  // namespace Polewalker
