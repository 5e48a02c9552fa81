#pragma once
// The play camera: rises smoothly after the ball (never down), or in the fly mode keeps its
// distance ahead of the ball as it flies right.
#include "engine/core/Engine.h"

namespace Lumora::Modules::Orbshift {

class GameController;

class MoveCamera : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> playerObject;
    engine::Ref<GameController> gameController;
    float smoothTime = 2;
    // Smoothing state.
    engine::Vector2 velocity;
    float lastX = 0;
    float deltaX = 0;

    void OnStart() override;
    void OnLateFrame() override;
    std::string TypeName() const override { return "MoveCamera"; }
};

}  // namespace Lumora::Modules::Orbshift
