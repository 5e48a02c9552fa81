#pragma once
// The run's shared state: whether the run is live, and the points of this scene visit.
#include "engine/core/Engine.h"

namespace Wingtap {

class GameManagerBird : public engine::Component {
  public:
    // The run is live: gates input, the bird's physics, spawning, pipe motion and the background.
    bool isPlay = false;
    // Points of the current scene visit; a rewarded continue keeps them, a reload resets them.
    int scoreBird = 0;

    void OnStart() override;
    std::string TypeName() const override { return "GameManagerBird"; }
};

}  // namespace Wingtap
