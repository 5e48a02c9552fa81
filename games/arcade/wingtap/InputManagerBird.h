#pragma once
// Reads the player's taps (primary mouse button or a touch that began) while the run is live and
// hands them to the bird as flaps.
#include "engine/core/Engine.h"
#include "games/arcade/wingtap/GameManagerBird.h"
#include "games/arcade/wingtap/PlayerBird.h"

namespace Wingtap {

class InputManagerBird : public engine::Component {
  public:
    // Set while a press lasts; nothing else reads it.
    bool isRun = false;
    engine::Ref<PlayerBird> playerBird;
    engine::Ref<GameManagerBird> gameManager;

    void OnStart() override;
    void OnFrame() override;

    std::string TypeName() const override { return "InputManagerBird"; }

  private:
    void Press(PlayerBird* bird);
    void Release(PlayerBird* bird);
};

}  // namespace Wingtap
