#pragma once
// The game-over view: best and run score, replay, home, and a rewarded continue.
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/KVXView.h"

namespace Hoopglide {

class PlayerDunk;

class Panel_GameOverDunk : public KVXUIManagerV2::KVXView {
  public:
    engine::Ref<engine::Button> buttonReplay;
    engine::Ref<engine::Button> buttonHome;
    engine::Ref<engine::Button> buttonReshowAds;
    engine::Ref<engine::Text> highScore;
    engine::Ref<engine::Text> score;
    engine::Ref<PlayerDunk> player;

    void Init() override {}
    void OnStart() override;

    // Reloads this game.
    void RePlayGameDunk();
    // Destroys the game's sound manager and loads the hub.
    void BackHomeMain();
    // Asks for a rewarded ad; its reward closes this view and continues the run.
    void ReplayShowAdsReward();
    void ShowHighScoreDunk();
    void ShowScoreDunk();

    std::string TypeName() const override { return "Panel_GameOverDunk"; }

  private:
    void FindPlayer();
};

}  // namespace Hoopglide
