#pragma once
// The run's conductor: waits for the tap, starts the run, slides the columns while it lasts, turns
// each scoring jump into a faster row, and ends the run at a wall (lose panel, stored scores, the
// app's interstitial pacing).
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "games/arcade/nightpilfer/GameState.h"

class NLPlayerAnimation;

namespace Nightpilfer {

class UIManager;
class NLPlayer;
class NLColumnManager;

class NLGameManager : public engine::Component {
  public:
    engine::Ref<Nightpilfer::UIManager> UIManager;
    engine::Ref<NLPlayer> Player;
    engine::Ref<Nightpilfer::NLColumnManager> NLColumnManager;
    // The player's position on the manager's first frame.
    engine::Vector3 startPos = engine::Vector3::zero;
    Nightpilfer::GameState GameState = Nightpilfer::GameState::Idle;
    // Taken on the first frame; nothing else uses it.
    engine::Ref<engine::Camera> cam;
    // The scene's manager found by type (this one).
    engine::Ref<NLGameManager> gameManager;
    engine::Ref<NLPlayerAnimation> playerAnimation;
    // Taps and the tiling backgrounds run only while set.
    bool isPlay = false;
    // Seconds of the in-place respawn wait.
    float duration = 1.0f;
    // The run has not been started in this scene.
    bool first = true;

    void OnStart() override;
    void OnFrame() override;

    void StartGame();
    void GameOver();
    void IncreaseScoreAndSpeed(int Score);
    // Puts the thief back near its start and resumes after `duration` seconds.
    void RestartGameAds();

    std::string TypeName() const override { return "NLGameManager"; }

  private:
    engine::Routine Respawn();
    void ShowPanels(bool playing);
};

}  // namespace Nightpilfer
