#include "games/arcade/polewalker/PWCameraLerp.h"

#include "games/arcade/polewalker/StateManager.h"

using namespace engine;

namespace Polewalker {

void PWCameraLerp::Start() {
    if (SceneStarted()) Debug::Log("Hello");
}

Routine PWCameraLerp::CameraLerp() {
    co_return;
}

}  // namespace Polewalker
