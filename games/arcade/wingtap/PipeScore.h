#pragma once
// Marks the trigger area of a pipe pair's gap; leaving it scores a point.
#include "engine/core/Engine.h"

namespace Wingtap {

class PipeScore : public engine::Component {
  public:
    std::string TypeName() const override { return "PipeScore"; }
};

}  // namespace Wingtap
