#pragma once
// A character's shield: a rig kept beside the character (so it neither flips nor scales with it),
// turned toward its direction, hidden for None.
#include <string>

#include "engine/core/Engine.h"
#include "games/platformer/characters/Player.h"
#include "games/platformer/physics/Direction.h"

namespace Tandemtrek {

class PlayerShieldController : public engine::Component {
  public:
    engine::Ref<Player> ThisPlayer;
    engine::Ref<engine::Transform> shieldRig;

    Tandemtrek::Direction Direction() const { return direction; }
    // Sets the direction and refreshes the shield.
    void SetDirection(Tandemtrek::Direction value);
    void UpdateShieldDirection();

    void OnCreate() override;
    void OnFrame() override;

    std::string TypeName() const override { return "PlayerShieldController"; }

  private:
    Tandemtrek::Direction direction = Tandemtrek::Direction::Up;
};

}  // namespace Tandemtrek
