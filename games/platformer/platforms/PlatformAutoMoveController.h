#pragma once
// A shuttle: goes back and forth between its two points on its own, waiting at each end.
#include <string>

#include "games/platformer/platforms/SelfMovableObject.h"

namespace Tandemtrek {

class PlatformAutoMoveController : public SelfMovableObject {
  public:
    float delayBeforeMove = 0.5f;

    void OnPhysicsStep() override;

    std::string TypeName() const override { return "PlatformAutoMoveController"; }
};

}  // namespace Tandemtrek
