#pragma once
// Keeps a far-off part of a level switched off: `objToDisable` is active exactly while the player is
// within `distanceToDisable` of this object.
#include "engine/core/Component.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace MossgateFPS {

class DistanceDisable : public engine::Component {
  public:
    engine::Transform* player = nullptr;
    engine::SceneObject* objToDisable = nullptr;
    float distanceToDisable = 50;

    void OnStart() override;
    void OnFrame() override;
    std::string TypeName() const override { return "DistanceDisable"; }
};

}  // namespace MossgateFPS
