#pragma once
// A tiling background layer: clones its sprite to both sides on its first frame, then, while the
// run is live, counters camera motion, wraps by its own width around the camera and drifts left.
#include "engine/core/Engine.h"
#include "games/arcade/wingtap/GameManagerBird.h"

namespace Wingtap {

class ParallaxWT : public engine::Component {
  public:
    // The main camera's transform, taken on the first frame.
    engine::Ref<engine::Transform> cam;
    // Camera position at the end of the previous live frame.
    engine::Vector3 previousCamPos = engine::Vector3::zero;
    // World width of the layer's own sprite, measured on the first frame.
    float BGWidth = 0.0f;
    // How strongly the layer counters camera motion; 0 switches the follow step off.
    float distanceX = 0.0f;
    // Rate of the follow step's smoothing.
    float smoothingX = 1.0f;
    // Constant leftward drift per second.
    float moveSpeed = 0.0f;
    engine::Ref<GameManagerBird> gameManager;

    void OnStart() override;
    void OnFrame() override;

    std::string TypeName() const override { return "ParallaxWT"; }

  private:
    void MakeCopies();
    void Wrap(const engine::Vector3& camera);
};

}  // namespace Wingtap
