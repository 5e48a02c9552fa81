/*
 * Draws both toggles from the stored settings on the first frame, then lets each button flip its
 * own setting. A click runs through Flip, which gives feedback, redraws the toggle and answers the
 * new value; the caller stores that value last. Without a GameManager the two toggle buttons do
 * nothing.
 */
#include "games/miningmerge/SettingUi.h"

#include "games/miningmerge/GameController.h"
#include "games/miningmerge/GameManager.h"
#include "games/miningmerge/SoundManager.h"
#include "games/miningmerge/UiManager.h"

namespace Digfuse {
namespace {

void ShowChild(engine::SceneObject* toggle, int index, bool visible) {
    // A toggle with a single picture has no child 1, so that request is skipped.
    if (toggle == nullptr || index >= toggle->transform()->childCount()) return;
    toggle->transform()->GetChild(index)->sceneObject()->SetActive(visible);
}

// Child 0 (on) shown when `on`, child 1 (off) otherwise.
void ShowState(const engine::Ref<engine::SceneObject>& toggle, bool on) {
    ShowChild(toggle.get(), 1, !on);
    ShowChild(toggle.get(), 0, on);
}

// The click with the setting still at its old value, then the flip: 1 goes to 0, anything else to 1.
int Flip(const engine::Ref<engine::SceneObject>& toggle, int value) {
    // SoundManager plays only while the stored sound is 1, so switching sound off is still heard
    // and switching it on is silent.
    if (UiManager::instance != nullptr) UiManager::instance->_vibrate();
    if (SoundManager::instance != nullptr) SoundManager::instance->Play("button");
    const bool turnOff = value == 1;
    ShowState(toggle, !turnOff);
    return turnOff ? 0 : 1;
}

}  // namespace

void SettingUi::OnStart() {
    gamecontroller_script = engine::Ref<GameController>(engine::FindFirst<GameController>());
    if (GameManager* store = GameManager::instance) {
        ShowState(btn_snd, store->get_sound() != 0);
        ShowState(btn_vibra, store->get_vibration() != 0);
    }
}

void SettingUi::btn_sound() {
    GameManager* store = GameManager::instance;
    if (store == nullptr) return;
    store->set_sound(Flip(btn_snd, store->get_sound()));
}

void SettingUi::btn_vibration() {
    GameManager* store = GameManager::instance;
    if (store == nullptr) return;
    store->set_vibration(Flip(btn_vibra, store->get_vibration()));
}

void SettingUi::btn_close() {
    // Lets the board run again after UiManager's btn_open_setting held it.
    if (GameController* board = gamecontroller_script.get()) board->game_run = true;
    sceneObject()->SetActive(false);
}

}  // namespace Digfuse
