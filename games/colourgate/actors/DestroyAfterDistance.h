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

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void CheckDistance();
    void DestroyObject();
    std::string TypeName() const override { return "DestroyAfterDistance"; }

  private:
    engine::Routine Check();
    int _deathToken = 0;
    int _deathToken2 = 0;
};

}  // namespace Lumora::Modules::Orbshift
