#pragma once
// A jump pad: whatever lands on its top is thrown up to `jumpHeight` + 0.5 units.
#include <cstdint>
#include <string>

#include "engine/core/Engine.h"

namespace Tandemtrek {

class JumpPadController : public engine::Component {
  public:
    std::int32_t jumpHeight = 3;
    engine::Bounds thisBounds;

    // The upward speed that lifts a body `jumpHeight` + 0.5 under the platformer's gravity.
    float LaunchSpeed() const;

    void OnStart() override;
    void OnOverlapBegin2D(engine::Collider2D* other) override;

    std::string TypeName() const override { return "JumpPadController"; }
};

}  // namespace Tandemtrek
