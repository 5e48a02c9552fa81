#pragma once
// A hazard: a character touching it loses a heart (and goes back to its checkpoint by itself).
#include <string>

#include "engine/core/Engine.h"

namespace Tandemtrek {

class Trap : public engine::Component {
  public:
    void OnOverlapBegin2D(engine::Collider2D* other) override;

    std::string TypeName() const override { return "Trap"; }
};

}  // namespace Tandemtrek
