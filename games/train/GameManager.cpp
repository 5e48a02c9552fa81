/*
 * Runs the round's flow: a timed switch from intro to play objects, a pause toggle, and two exits
 * that load a scene. Pausing changes the global time scale and physics step, so each way out must
 * set the scale to 1 and call RestoreStep. The step to return to is kept in savedStep, outside the
 * component.
 */
#include "games/train/GameManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"

namespace Rumbleton {

using namespace engine;

namespace {
// The step that ran before the pause; 0 while none is held. It outlives a retry's reload.
float savedStep = 0.0f;
[[maybe_unused]] const bool registered = Statics::Register(&savedStep, [] { savedStep = 0.0f; });

void Show(const Ref<SceneObject>& object, bool value) {
    if (SceneObject* target = object.get()) target->SetActive(value);
}
}  // namespace

void GameManager::OnStart() {
    StartRoutine(Intro());
}

Routine GameManager::Intro() {
    co_await Wait::Seconds(introSeconds);
    Show(IntroGamePlay, false);
    Show(GamePlay, true);
}

void GameManager::PauseBtn() {
    PauseBtnBool = !PauseBtnBool;
    if (PauseBtnBool) {
        Log::Info("Show Ads");
        Show(PausePanel, true);
        Show(GamePanel, false);
        // Saved only while none is held; otherwise a second pause could store the paused step,
        // 0.2, as the normal one.
        if (savedStep <= 0.0f) savedStep = Time::fixedDeltaTime();
        Time::SetTimeScale(0.0f);
        Time::SetFixedDeltaTime(kPausedStep);
    } else {
        Show(PausePanel, false);
        Show(GamePanel, true);
        Time::SetTimeScale(1.0f);
        RestoreStep();
    }
}

void GameManager::RestoreStep() {
    // With 0 held, as when the game was not paused, the current step is left alone.
    if (savedStep > 0.0f) Time::SetFixedDeltaTime(savedStep);
    savedStep = 0.0f;
}

void GameManager::Respawn() {
    Time::SetTimeScale(1.0f);
    RestoreStep();
    Scenes::LoadScene(kPlayScene);
}

void GameManager::LoadFirstScreen() {
    Time::SetTimeScale(1.0f);
    RestoreStep();
    Scenes::LoadScene(kMenuScene);
}

}  // namespace Rumbleton
