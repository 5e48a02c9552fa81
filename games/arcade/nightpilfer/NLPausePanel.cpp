/*
 * Offers the ways out of a pause: reset, resume or home. Each handler sets the time scale back to
 * 1 before it does anything else, because NLPlayingPanel set it to 0 when it opened this panel.
 * Resuming then brings the playing panel back.
 */
#include "games/arcade/nightpilfer/NLPausePanel.h"

#include "app/NumScene.h"
#include "engine/store/Prefs.h"
#include "games/arcade/nightpilfer/NLPlayingPanel.h"

using namespace engine;

namespace Nightpilfer {

void NLPausePanel::WireButtons() {
    auto wire = [](const Ref<Button>& button, std::function<void()> action) {
        if (!button) return;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(std::move(action));
    };
    wire(ResetButton, [this] { ResetButtonClick(); });
    wire(ExitButton, [this] { ExitButtonClick(); });
    wire(HomeButton, [this] { HomeMenuScene(); });
}

void NLPausePanel::ResetButtonClick() {
    Time::SetTimeScale(1.0f);
    Prefs::SetInt("CurrentScore", 0);
    Scenes::LoadScene(static_cast<int>(NumScene::NightpilferScene));
}

void NLPausePanel::ExitButtonClick() {
    Time::SetTimeScale(1.0f);
    ShowPlaying();
    sceneObject()->SetActive(false);
}

void NLPausePanel::HomeMenuScene() {
    Time::SetTimeScale(1.0f);
    GoHome();
}

// Unlike ExitButtonClick, this leaves the pause panel's own object as it is.
void NLPausePanel::ResumeButtonClick() {
    Time::SetTimeScale(1.0f);
    ShowPlaying();
}

void NLPausePanel::ShowPlaying() {
    if (PlayingPanel) PlayingPanel->sceneObject()->SetActive(true);
}

}  // namespace Nightpilfer
