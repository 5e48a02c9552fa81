#include "games/train/cameraControllerMiniMap.h"

#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"

namespace Rumbleton {

using namespace engine;

void cameraControllerMiniMap::OnStart() {
    CurrentRotaion = transform()->localEulerAngles();
}

void cameraControllerMiniMap::OnFrame() {
    // The rotation set this frame uses the yaw read the frame before; the yaw read now is used
    // the next frame.
    if (frames_ >= 1) {
        CurrentRotaion.x = 90.0f;
        CurrentRotaion.y = lastYaw_;
    }
    if (frames_ >= 2) transform()->SetRotation(Quaternion::Euler(CurrentRotaion));
    if (Transform* follow = FollowPoint.get()) lastYaw_ = follow->localEulerAngles().y;
    ++frames_;
}

}  // namespace Rumbleton
