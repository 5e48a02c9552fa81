#pragma once
// A tiling background layer: copies of its sprite on both sides, countering the camera's motion by
// `distanceX` and wrapping by its own width so it never runs out around the camera.
#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"

namespace Polewalker {

class PWParallaxLamp : public engine::Component {
  public:
    // The main camera's transform, taken on the first frame.
    engine::Ref<engine::Transform> cam;
    // The camera position at the end of the previous frame.
    engine::Vector3 previousCamPos = engine::Vector3::zero;
    // Width of the own sprite in world units, measured on the first frame.
    float BGWidth = 0.0f;
    // How strongly the layer counters camera motion; 0 switches the follow step off.
    float distanceX = 0.0f;
    // Rate of the follow step's smoothing.
    float smoothingX = 1.0f;

    void OnStart() override;
    void OnFrame() override;

    std::string TypeName() const override { return "PWParallaxLamp"; }

  private:
    void MakeCopies();
    void Follow(const engine::Vector3& camera);
    void Wrap(const engine::Vector3& camera);

    std::shared_ptr<engine::Sprite> sprite_;
    int sortingOrder_ = 0;
};

}  // namespace Polewalker
