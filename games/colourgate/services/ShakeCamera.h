#pragma once
// A short, decaying random shake of the camera around where it stood.
#include "engine/core/Engine.h"

namespace Lumora::Modules::Orbshift {

class ShakeCamera : public engine::Component {
  public:
    // Shaking runs only when this is set.
    engine::Ref<engine::SceneObject> cameraObject;
    engine::Ref<engine::Transform> mainCamera;
    engine::Vector3 cameraOrigin;
    // Largest offset on each axis.
    engine::Vector3 strength;
    engine::Vector3 strengthDefault;
    // Factor applied to the strength every frame.
    float decay = 0.8f;
    float shakeTime = 1;
    float shakeTimeDefault = 0;
    bool playOnAwake = true;
    float delay = 0;
    bool isShaking = false;

    void OnStart() override;
    void OnFrame() override;
    void StartShake();
    std::string TypeName() const override { return "ShakeCamera"; }

  private:
    engine::Routine DelayedShake();
};

}  // namespace Lumora::Modules::Orbshift
