/*
 * Eases the main camera towards a point above the character, held inside the left and bottom
 * limits. OnCreate finds the camera and works out the limits; each MoveCameraTowardPlayer call
 * then takes one smoothing step, carrying velocity over to the next.
 */
#include "games/platformer/characters/PlayerCameraController.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "games/platformer/physics/Helper.h"

namespace Tandemtrek {

void PlayerCameraController::OnCreate() {
    if (engine::Camera* camera = engine::Camera::main()) {
        mainCamera = camera->transform();
        cameraZ = camera->transform()->position().z;
    }
    const engine::Vector2 half = Helper::GetHalfScreenSizeInUnit();
    // The limit applies to the centre: with a half width of 8 and XLeftLimit -0.5, the centre
    // stops at 7.5 and the view's left edge at -0.5.
    realXLeftLimit = half.x + XLeftLimit;
    realYBottomLimit = half.y + YBottomLimit;
}

void PlayerCameraController::MoveCameraTowardPlayer() {
    if (!IsEnable) return;
    engine::Transform* camera = mainCamera.get();
    if (camera == nullptr) return;
    engine::Vector3 target = transform()->TransformPoint(engine::Vector3(0.0f, YOffset, cameraZ));
    target.x = std::max(target.x, realXLeftLimit);
    target.y = std::max(target.y, realYBottomLimit);
    // TransformPoint has shifted z by the character's own depth, so the camera's original depth is
    // put back.
    target.z = cameraZ;
    camera->SetPosition(engine::Vector3::SmoothDamp(camera->position(), target, velocity, smoothTime,
                                                    engine::math::Infinity, engine::Time::deltaTime()));
}

}  // namespace Tandemtrek
