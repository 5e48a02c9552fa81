#pragma once
// The split mode's second ball: it jumps to the left and dies with the first one. Its death asks for
// no interstitial; only the first ball's does.
#include "engine/core/Engine.h"
#include "games/colourgate/actors/BallBase.h"

namespace Lumora::Modules::Orbshift {

class PlayerController2 : public BallBase {
  public:
    PlayerController2();

    static PlayerController2* Instance();
    // Raised when this ball dies.
    static engine::Action<>& OnPlayerDeath();

    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;

    void Jump();
    void Die();

    std::string TypeName() const override { return "PlayerController2"; }

  protected:
    BallBase* Partner() const override;
};

}  // namespace Lumora::Modules::Orbshift
