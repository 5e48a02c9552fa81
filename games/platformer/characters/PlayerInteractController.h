#pragma once
// A character as a key holder, which also knows whether it went through the exit door.
#include <string>

#include "games/platformer/characters/Player.h"
#include "games/platformer/stage/InteractController.h"

namespace Tandemtrek {

class PlayerInteractController : public InteractController {
  public:
    engine::Ref<Player> ThisPlayer;

    bool IsPassed() const { return isPassed; }
    // Out of play through the exit door.
    void PassThroughDoor();

    std::string TypeName() const override { return "PlayerInteractController"; }

  private:
    bool isPassed = false;
};

}  // namespace Tandemtrek
