#pragma once
// CameraRotateCanvas: keeps a unit's health bar facing the way the main camera looks, optionally
// about some axes only, at its first local position pushed OffsetToCamera along its own forward.
#include "engine/core/Engine.h"

namespace Digfuse {

class CameraRotateCanvas : public engine::Component {
  public:
    bool BillboardX = true;
    bool BillboardY = true;
    bool BillboardZ = true;
    float OffsetToCamera = 0.0f;
    engine::Vector3 localStartPosition;

    void OnStart() override;
    void OnFrame() override;
};

}  // namespace Digfuse
