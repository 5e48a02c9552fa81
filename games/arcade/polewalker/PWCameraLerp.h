#pragma once
// Camera helper of the scene; its own camera routine does nothing.
#include "engine/core/Engine.h"

namespace Polewalker {

class PWCameraLerp : public engine::Component {
  public:
    // Declared; nothing reads them.
    engine::Ref<engine::SceneObject> currentCamera;
    float distanceCamera = 0.0f;

    void OnStart() override;

    std::string TypeName() const override { return "PWCameraLerp"; }

  private:
    engine::Routine CameraLerp();
};

}  // namespace Polewalker
