#pragma once
// Turns its object steadily about the view axis, one physics step at a time.
#include "engine/core/Engine.h"

namespace Lumora::Modules::Orbshift {

class RorateScript : public engine::Component {
  public:
    // Degrees per second.
    float speed = 1;

    void OnPhysicsStep() override;
    std::string TypeName() const override { return "RorateScript"; }
};

}  // namespace Lumora::Modules::Orbshift
