#include "games/arcade/nightpilfer/UIManager.h"

#include <string>

#include "engine/store/PlayerPrefs.h"

using namespace engine;

namespace Nightpilfer {

void UIManager::Awake() {
    if (!PlayingPanel || !PausePanel || !LosePanel) {
        Debug::LogWarning("Nightpilfer: the UI root is missing a panel; its buttons stay unwired");
        return;
    }
    PlayingPanel->PausePanel = PausePanel.get();
    PausePanel->PlayingPanel = PlayingPanel.get();
    PlayingPanel->WireButtons();
    PausePanel->WireButtons();
    LosePanel->WireButtons();
    LosePanel->gameObject()->SetActive(false);
    PausePanel->gameObject()->SetActive(false);
    PlayingPanel->gameObject()->SetActive(true);
}

void UIManager::Start() {
    score = PlayerPrefs::GetInt("CurrentScore", 0);
    if (PlayingPanel) PlayingPanel->SetScoreText(score);
    Debug::Log(std::to_string(score));
}

}  // namespace Nightpilfer
