#pragma once
// Removes its object once the hero has walked more than 15 units past it.
#include "engine/core/Engine.h"

namespace Polewalker {

class DistancedDestructor : public engine::Component {
  public:
    // The hero, found by the name "Player" (looked for again each frame until found).
    engine::Ref<engine::SceneObject> player;

    void OnFrame() override;

    std::string TypeName() const override { return "DistancedDestructor"; }
};

}  // namespace Polewalker
