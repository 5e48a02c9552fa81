#pragma once
// The minimap camera: looks straight down and turns with the yaw its follow point had two frames
// ago, keeping its own roll.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"

namespace engine {
class Transform;
}

namespace Rumbleton {

class cameraControllerMiniMap : public engine::Component {
  public:
    engine::Ref<engine::Transform> FollowPoint;
    engine::Vector3 CurrentRotaion;

    void OnStart() override;
    void OnFrame() override;

  private:
    // The follow point's yaw one frame back.
    float lastYaw_ = 0.0f;
    int frames_ = 0;
};

}  // namespace Rumbleton
