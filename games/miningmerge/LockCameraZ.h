#pragma once
// LockCameraZ: holds the virtual camera's x at a fixed value (10) at the rig's body stage.
#include "engine/render/FollowCamera.h"

namespace Digfuse {

class LockCameraZ : public engine::FollowCameraExtension {
  public:
    float m_ZPosition = 10.0f;

    void OnBodyStage(engine::FollowCamera& rig, engine::Vector3& rawPosition) override;
};

}  // namespace Digfuse
