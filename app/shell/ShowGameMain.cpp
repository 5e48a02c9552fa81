/*
 * Asks AdsGameManager at start whether the unlock moment has come and applies the answer to every
 * card. A moment that passes while the hub is open has no effect until CheckUnlockGame runs again.
 */
#include "app/shell/ShowGameMain.h"

#include "ads/AdsGameManager.h"

using namespace engine;

void ShowGameMain::OnStart() {
    Screen::SetOrientation(ScreenOrientation::Portrait);
    CheckUnlockGame();
}

void ShowGameMain::CheckUnlockGame() {
    AdsGameManager* gate = AdsGameManager::Instance();
    if (gate == nullptr) Log::Error("ShowGameMain: the hub holds no AdsGameManager; later games stay locked");
    const bool unlocked = gate != nullptr && gate->CheckDayToUnlockModes();
    Log::Info(std::string("AdsGameManager.Instance.CheckDayToUnlockModes()") + (unlocked ? "True" : "False"));
    for (std::size_t i = 0; i < buttonGame.size(); ++i) SetButton(i, unlocked || i < 3);
}

// The lock and banner lists may be shorter than buttonGame or hold empty references; those parts
// are skipped.
void ShowGameMain::SetButton(std::size_t index, bool open) {
    if (Button* button = buttonGame[index].get()) button->interactable = open;
    if (index < Locks.size() && Locks[index]) Locks[index]->sceneObject()->SetActive(!open);
    if (index < Baners.size() && Baners[index]) Baners[index]->color = open ? color : colorLock;
}
