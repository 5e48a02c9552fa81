#pragma once
// CameraFolloe: on the virtual camera; points its rig at a new followed point.
#include "engine/core/Engine.h"
#include "engine/render/FollowCamera.h"

namespace Digfuse {

class CameraFolloe : public engine::Component {
  public:
    engine::Ref<engine::FollowCamera> rig;
    engine::Ref<engine::Transform> FirstShovel;

    void OnStart() override;
    void ChangeFirstShovel(engine::Transform* NewShovl);
};

}  // namespace Digfuse
