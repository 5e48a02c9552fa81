#pragma once
// The game-over view: score and best, reset, home, and a rewarded continue that puts the bird back
// and counts down three seconds before the in-game view returns.
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/KVXView.h"
#include "games/arcade/wingtap/GameManagerBird.h"
#include "games/arcade/wingtap/PlayerBird.h"

namespace Wingtap {

class Panel_GameOverBird : public KVXUIManagerV2::KVXView {
  public:
    engine::Ref<engine::Animator> animatorGameOver;
    engine::Ref<engine::Button> resetButton;
    engine::Ref<engine::Button> homeButton;
    engine::Ref<engine::Button> replayButton;
    // Shown while the continue counts down.
    engine::Ref<engine::SceneObject> countdown;
    // Holds the buttons; hidden while the continue counts down.
    engine::Ref<engine::SceneObject> banner;
    engine::Ref<engine::Text> textCountdown;
    engine::Ref<engine::Text> highScore;
    engine::Ref<engine::Text> score;
    engine::Ref<PlayerBird> player;

    void Init() override {}
    void OnStart() override;
    // A pooled view is set up once, so its labels are brought up to date on every showing.
    void Show() override;

    void HomeGameBird();
    void ResetGameBird();
    void ReplayAdsBird();
    // Closes the panel's animation; offered to the scene, no code calls it.
    void ButtonOK();

    std::string TypeName() const override { return "Panel_GameOverBird"; }

  private:
    void RefreshLabels();
    void OnRewarded();
    engine::Routine CountDown();
};

}  // namespace Wingtap
