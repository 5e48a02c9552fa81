#pragma once
// Follows a target in the physics step, closing the gap at five times its length per second.
#include "engine/core/Engine.h"

namespace Lumora::Modules::Orbshift {

class CameraFollow : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> target;
    engine::Vector3 offset;
    float interpVelocity = 0;
    engine::Vector3 targetPos;
    // Kept; not used.
    float minDistance = 0;
    float followDistance = 0;

    void OnPhysicsStep() override;
    std::string TypeName() const override { return "CameraFollow"; }
};

}  // namespace Lumora::Modules::Orbshift
