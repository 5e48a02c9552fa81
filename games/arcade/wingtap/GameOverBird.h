#pragma once
// Marks every object whose touch ends the run (pipes, ground).
#include "engine/core/Engine.h"

namespace Wingtap {

class GameOverBird : public engine::Component {
  public:
    std::string TypeName() const override { return "GameOverBird"; }
};

}  // namespace Wingtap
