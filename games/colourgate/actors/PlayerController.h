#pragma once
// The ball the player makes jump. Its colour decides which gate pieces it may pass.
#include "engine/core/Engine.h"
#include "games/colourgate/actors/BallBase.h"

namespace Lumora::Modules::Orbshift {

class PlayerController : public BallBase {
  public:
    PlayerController();

    static PlayerController* Instance();
    // Raised when this ball dies.
    static engine::Action<>& OnPlayerDeath();

    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;

    void Jump();
    void Die();

    std::string TypeName() const override { return "PlayerController"; }

  protected:
    BallBase* Partner() const override;
};

}  // namespace Lumora::Modules::Orbshift
