/*
 * Turns keys into presses of on-screen buttons and keeps the cursor state in step with the round.
 * OnFrame handles keys first, so a panel that a press opens at once already counts in the cursor
 * check. With mobile input on, it does neither.
 */
#include "games/train/DesktopControls.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "kits/shooter/player/FPSController.h"
#include "kits/shooter/player/InputManager.h"

namespace Rumbleton {

using namespace engine;

namespace {
bool Shown(const Ref<Button>& ref) {
    const Button* button = ref.get();
    return button && button->sceneObject()->activeInHierarchy() && button->interactable;
}
}  // namespace

void DesktopControls::Press(const std::vector<Ref<Button>>& buttons) {
    for (const Ref<Button>& ref : buttons) {
        if (!Shown(ref)) continue;
        ref->onClick.Invoke();
        return;
    }
}

void DesktopControls::OnFrame() {
    if (MossgateFPS::InputManager::useMobileInput) return;
    const MossgateFPS::InputManager* hub = input.get();
    const KeyCode use = hub && hub->Use != KeyCode::None ? hub->Use : KeyCode::F;
    if (Input::GetKeyDown(use)) Press(useButtons);
    // Press stops at the first shown button, so with both shown, pause wins over resume.
    if (Input::GetKeyDown(KeyCode::Escape)) Press({pauseButton, resumeButton});

    bool free = !controller || !controller->enabled();
    for (const Ref<SceneObject>& panel : panels)
        if (panel && panel->activeInHierarchy()) free = true;
    const int wanted = free ? 1 : 0;
    // cursorFree_ starts at -1, which matches neither 0 nor 1, so the first pass applies the state
    // and later ones only changes.
    if (wanted == cursorFree_) return;
    cursorFree_ = wanted;
    Cursor::SetLockState(free ? CursorLockMode::None : CursorLockMode::Locked);
    Cursor::SetVisible(free);
}

}  // namespace Rumbleton
