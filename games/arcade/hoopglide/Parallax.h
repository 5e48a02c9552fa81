#pragma once
// A classic parallax layer: placed at its base plus the camera's x times `parallaxEffect` on every
// physics step, its base jumping by its own length once the camera has left it behind. It stands
// still while the run's world has stopped.
#include "engine/core/Engine.h"

namespace Hoopglide {

class GameManagerDunk;

class Parallax : public engine::Component {
  public:
    // Width of the own sprite's bounds, measured on the first frame.
    float length = 0.0f;
    // The layer's base x; the object's own x on the first frame.
    float startPos = 0.0f;
    // The camera object followed.
    engine::Ref<engine::SceneObject> Cam;
    // 0 keeps the layer fixed in the world, 1 moves it with the camera.
    float parallaxEffect = 0.0f;
    // Found by type on the first frame.
    engine::Ref<GameManagerDunk> gameManager;

    void OnStart() override;
    void OnPhysicsStep() override;

    std::string TypeName() const override { return "Parallax"; }
};

}  // namespace Hoopglide
