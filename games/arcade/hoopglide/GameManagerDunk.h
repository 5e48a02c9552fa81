#pragma once
// The run's two flags: whether taps are read, and whether the world has stopped (the forward force,
// the hoops and their checks, the camera and the background layers all stand still while it has).
#include "engine/core/Engine.h"

namespace Hoopglide {

class GameManagerDunk : public engine::Component {
  public:
    // Taps are read.
    bool isPlay = false;
    // The world has stopped.
    bool isGameOver = false;

    void OnStart() override;

    std::string TypeName() const override { return "GameManagerDunk"; }
};

}  // namespace Hoopglide
