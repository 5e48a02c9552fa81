#pragma once
// Marks a character whose size can change; it has no behaviour of its own.
#include <string>

#include "engine/core/Engine.h"

namespace Tandemtrek {

class PlayerScaleContoller : public engine::Component {
  public:
    std::string TypeName() const override { return "PlayerScaleContoller"; }
};

}  // namespace Tandemtrek
