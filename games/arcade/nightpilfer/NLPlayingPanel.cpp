/*
 * Handles the in-run buttons and the passage from the waiting screen to a live run. The starting
 * tap launches a one-second camera move as a routine, and StartGame is called when that move ends,
 * so the columns do not start while the view is still panning. Pausing swaps this panel for the
 * pause panel and stops game time, which the pause panel later undoes.
 */
#include "games/arcade/nightpilfer/NLPlayingPanel.h"

#include "app/NumScene.h"
#include "engine/anim/Tweens.h"
#include "engine/store/Prefs.h"
#include "games/arcade/nightpilfer/NLAudioManager.h"
#include "games/arcade/nightpilfer/NLGameManager.h"
#include "games/arcade/nightpilfer/NLPausePanel.h"
#include "games/arcade/nightpilfer/Ultilities.h"

using namespace engine;

namespace Nightpilfer {

namespace {

// Where the tap-to-start move puts the camera.
const Vector3 kPlayCameraPosition(0, 0, -10);

Routine MoveCamera(Ref<NLCameraPlay> cam, Ref<NLGameManager> manager) {
    const Vector3 from = cam->transform()->position();
    float elapsed = 0.0f;
    while (elapsed < 1.0f) {
        // Moves in a straight line by elapsed time: from (-3, -3.5), half a second in, the camera
        // is at (-1.5, -1.75).
        cam->transform()->SetPosition(Vector3::Lerp(from, kPlayCameraPosition, elapsed / 1.0f));
        elapsed += Time::deltaTime();
        co_await Wait::NextFrame{};
    }
    // The loop's last step falls short of the end, at 0.98 for example, so the exact position is
    // set here.
    cam->transform()->SetPosition(kPlayCameraPosition);
    if (manager) manager->StartGame();
}

void Wire(const Ref<Button>& button, std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

}  // namespace

// The time scale is not touched here, so a caller that has stopped time must restore it first, as
// NLPausePanel does.
void GoHome() {
    Prefs::SetInt("CurrentScore", 0);
    if (auto* sounds = FindFirst<NLAudioManager>()) Destroy(sounds->sceneObject());
    if (SceneObject* tweens = Tweens::ManagerObject()) Destroy(tweens);
    Scenes::LoadScene(static_cast<int>(NumScene::MainScene));
}

void NLPlayingPanel::WireButtons() {
    Wire(PauseButton, [this] { PauseButtonClick(); });
    Wire(RestartButton, [this] { RestartButtonClick(); });
    Wire(HomeButton, [this] { HomeMainScene(); });
    Wire(TapLick, [this] { TapClickPlaying(); });
}

void NLPlayingPanel::SetScoreText(int Score) {
    SetScoreText(std::to_string(Score));
}

void NLPlayingPanel::SetScoreText(const std::string& text) {
    if (ScoreText) ScoreText->text = text;
}

void NLPlayingPanel::TapClickPlaying() {
    // Hiding the button at once keeps a second tap from launching another camera move and another
    // StartGame.
    if (TapLick) TapLick->sceneObject()->SetActive(false);
    if (!Cam) {
        Log::Warning("Nightpilfer: no play camera to move; the run starts where the camera stands");
        if (gameManager) gameManager->StartGame();
        return;
    }
    // The camera runs the move, so that hiding this panel (the pause) only freezes it.
    Cam->StartRoutine(MoveCamera(Cam, gameManager));
}

void NLPlayingPanel::PauseButtonClick() {
    if (PausePanel) PausePanel->sceneObject()->SetActive(true);
    sceneObject()->SetActive(false);
    PlaySound("Button");
    Time::SetTimeScale(0.0f);
}

void NLPlayingPanel::RestartButtonClick() {
    Prefs::SetInt("CurrentScore", 0);
    Ultilities::RestartButtonClick();
    PlaySound("Button");
}

void NLPlayingPanel::HomeMainScene() {
    GoHome();
}

}  // namespace Nightpilfer
