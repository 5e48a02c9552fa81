#pragma once
// The play scene's flow: the intro (20 s, then the play objects), pause and resume, a retry that
// reloads the round and the way back to the train game's menu.
//
// Paused, time stands still and the physics step is 0.2 s; resuming, retrying or leaving puts back
// the step that ran before the pause, and a retry or the menu starts at time scale 1.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
}

namespace Rumbleton {

class GameManager : public engine::Component {
  public:
    static constexpr const char* kPlayScene = "GamePlayRumbleton";
    static constexpr const char* kMenuScene = "MainMenuRumbleton";
    static constexpr float kPausedStep = 0.2f;

    engine::Ref<engine::SceneObject> IntroGamePlay;
    engine::Ref<engine::SceneObject> GamePlay;
    engine::Ref<engine::SceneObject> PausePanel;
    engine::Ref<engine::SceneObject> GamePanel;
    float introSeconds = 20.0f;
    bool PauseBtnBool = false;

    void PauseBtn();
    void Respawn();
    void LoadFirstScreen();

    void OnStart() override;

  private:
    engine::Routine Intro();
    // Puts back the step saved at the pause, if one is held.
    void RestoreStep();
};

}  // namespace Rumbleton
