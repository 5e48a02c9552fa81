/*
 * Prepares the screens in two stages. On creation it links the playing and pause panels to each
 * other, has all three wire their buttons and then leaves only the playing panel active. On start
 * it reads the carried score from the preferences and shows it.
 */
#include "games/arcade/nightpilfer/UIManager.h"

#include <string>

#include "engine/store/Prefs.h"

using namespace engine;

namespace Nightpilfer {

void UIManager::OnCreate() {
    // All or nothing: one missing panel leaves the others unlinked, unwired and in whatever active
    // state they had.
    if (!PlayingPanel || !PausePanel || !LosePanel) {
        Log::Warning("Nightpilfer: the UI root is missing a panel; its buttons stay unwired");
        return;
    }
    // Linked before the wiring, so both panels already know each other when `WireButtons` runs.
    PlayingPanel->PausePanel = PausePanel.get();
    PausePanel->PlayingPanel = PlayingPanel.get();
    PlayingPanel->WireButtons();
    PausePanel->WireButtons();
    LosePanel->WireButtons();
    LosePanel->sceneObject()->SetActive(false);
    PausePanel->sceneObject()->SetActive(false);
    PlayingPanel->sceneObject()->SetActive(true);
}

void UIManager::OnStart() {
    // A missing key counts as 0, so a fresh run shows zero.
    score = Prefs::GetInt("CurrentScore", 0);
    if (PlayingPanel) PlayingPanel->SetScoreText(score);
    Log::Info(std::to_string(score));
}

}  // namespace Nightpilfer
