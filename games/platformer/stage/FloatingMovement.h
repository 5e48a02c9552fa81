#pragma once
// A gentle bob up and down by moveRange over moveTime seconds, in the parent's space.
#include <string>

#include "engine/core/Engine.h"

namespace Tandemtrek {

class FloatingMovement : public engine::Component {
  public:
    float moveRange = 0.1f;
    float moveTime = 0.8f;
    engine::Vector3 pos1;
    engine::Vector3 pos2;
    engine::Vector3 destination;

    // The path from the current local position upward.
    void CalculateMovePath();

    void OnStart() override;
    void OnFrame() override;

    std::string TypeName() const override { return "FloatingMovement"; }
};

}  // namespace Tandemtrek
