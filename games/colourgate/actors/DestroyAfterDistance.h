#pragma once
// Removes a section once it is far from the camera, and at once when a ball dies.
#include "engine/core/Engine.h"

namespace Lumora::Modules::Orbshift {

class DestroyAfterDistance : public engine::Component {
  public:
    float destroyAfterDistance = 12;
    // Seconds between two checks.
    float checkTime = 5;
    engine::Ref<engine::Transform> mainCamera;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnStart() override;

    void CheckDistance();
    void DestroyObject();
    std::string TypeName() const override { return "DestroyAfterDistance"; }

  private:
    engine::Routine Check();
    int _deathToken = 0;
    int _deathToken2 = 0;
};

}  // namespace Lumora::Modules::Orbshift
