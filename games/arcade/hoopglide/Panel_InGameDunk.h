#pragma once
// The in-game view: home and replay buttons, and the start of the run once it has counted down.
#include "engine/ui/Button.h"
#include "framework/KVXView.h"

namespace Hoopglide {

class GameManagerDunk;
class PlayerDunk;

class Panel_InGameDunk : public KVXUIManagerV2::KVXView {
  public:
    // Seconds before the run starts.
    float duration = 1.0f;
    engine::Ref<engine::Button> buttonMain;
    engine::Ref<engine::Button> buttonReplay;
    engine::Ref<GameManagerDunk> gameManager;
    engine::Ref<PlayerDunk> player;

    void Init() override {}
    void OnStart() override;

    void PlayGameDunk();
    // Destroys the game's sound manager and loads the hub.
    void LoadMainScene();
    // Reloads this game.
    void LoadBirdScene();

    std::string TypeName() const override { return "Panel_InGameDunk"; }

  private:
    engine::Routine CountDown();
};

// The way home shared by the views: the game's kept sound manager goes, then the hub loads.
void LeaveForHub();

}  // namespace Hoopglide
