#pragma once
// Splash: the mining merge game's title screen; "PLAY" opens the game scene.
#include "engine/core/Engine.h"

namespace Digfuse {

class Splash : public engine::Component {
  public:
    void NextScene();
};

}  // namespace Digfuse
