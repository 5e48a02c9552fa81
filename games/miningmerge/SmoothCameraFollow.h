#pragma once
// SmoothCameraFollow: eases the main camera down after the deepest broken block. After every
// frame's updates the camera's height closes a twentieth (translationFactor) of the gap to 3.5
// above the followed point; x and z stay.
#include "engine/core/Engine.h"

namespace Digfuse {

class SmoothCameraFollow : public engine::Component {
  public:
    static constexpr float kHeightAbove = 3.5f;

    engine::Ref<engine::Transform> FirstShovel;
    engine::Vector3 NewPostiion;
    float translationFactor = 20.0f;

    void OnLateFrame() override;
    void ChangeFirstShovel(engine::Transform* NewShovl);
    // A broken block becomes the followed point when there is none yet or it lies lower.
    void FollowIfDeeper(engine::Transform* point);
};

}  // namespace Digfuse
