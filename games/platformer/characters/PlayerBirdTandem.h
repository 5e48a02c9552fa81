#pragma once
// Marks a character's round-creature art; it has no behaviour of its own.
#include <string>

#include "engine/core/Engine.h"

namespace Tandemtrek {

class PlayerBirdTandem : public engine::Component {
  public:
    std::string TypeName() const override { return "PlayerBirdTandem"; }
};

}  // namespace Tandemtrek
