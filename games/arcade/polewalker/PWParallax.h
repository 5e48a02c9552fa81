#pragma once
// A classic parallax layer: placed at its base plus the camera's x times `parallaxEffect` on every
// physics step, its base jumping by its own length once the camera has left it behind.
#include "engine/core/Engine.h"

namespace Polewalker {

class PWParallax : public engine::Component {
  public:
    // Width of the own sprite's bounds, measured on the first frame.
    float length = 0.0f;
    // The layer's base x; the object's own x on the first frame.
    float startPos = 0.0f;
    // The camera object followed.
    engine::Ref<engine::SceneObject> Cam;
    // 0 keeps the layer fixed in the world, 1 moves it with the camera.
    float parallaxEffect = 0.0f;
    // Declared; nothing reads it.
    bool isParallax = false;

    void OnStart() override;
    void OnPhysicsStep() override;

    std::string TypeName() const override { return "PWParallax"; }
};

}  // namespace Polewalker
