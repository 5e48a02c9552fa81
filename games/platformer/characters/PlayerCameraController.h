#pragma once
// The camera follows the controlled character smoothly, a little above it, and never shows
// anything left of XLeftLimit or below YBottomLimit.
#include <string>

#include "engine/core/Engine.h"
#include "games/platformer/characters/Player.h"

namespace Tandemtrek {

class PlayerCameraController : public engine::Component {
  public:
    engine::Ref<Player> ThisPlayer;
    float smoothTime = 0.2f;
    float YOffset = 1.5f;
    float XLeftLimit = -0.5f;
    float YBottomLimit = -0.5f;
    engine::Ref<engine::Transform> mainCamera;
    float cameraZ = -10.0f;
    // The smoothing state.
    engine::Vector3 velocity;
    // The limits for the camera's centre: half the view added to the edge limits.
    float realXLeftLimit = 0.0f;
    float realYBottomLimit = 0.0f;
    bool IsEnable = true;

    void MoveCameraTowardPlayer();

    void OnCreate() override;

    std::string TypeName() const override { return "PlayerCameraController"; }
};

}  // namespace Tandemtrek
