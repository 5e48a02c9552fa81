#pragma once
// The in-game view: home and replay buttons; on its first frame it starts the run after `duration`.
#include "engine/ui/Button.h"
#include "framework/KVXView.h"
#include "games/arcade/wingtap/GameManagerBird.h"

namespace Wingtap {

class Panel_InGameBird : public KVXUIManagerV2::KVXView {
  public:
    // Declared with the view; nothing reads it.
    float countDownTimer = 3.0f;
    // Seconds of scaled time between the view's first frame and the start of the run.
    float duration = 0.0f;
    engine::Ref<engine::Button> buttonMain;
    engine::Ref<engine::Button> buttonReplay;
    engine::Ref<GameManagerBird> gameManager;

    void Init() override {}
    void OnStart() override;

    // Home: the window's way to the hub.
    void LoadMainScene();
    // Replay: this scene again.
    void LoadBirdScene();

    std::string TypeName() const override { return "Panel_InGameBird"; }

  private:
    engine::Routine StartRun();
};

}  // namespace Wingtap
