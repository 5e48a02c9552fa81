/*
 * Hides the no-thanks button at start, then lets a routine wait and show it if it still exists.
 */
#include "games/miningmerge/WinLosePanel.h"

namespace Digfuse {

void WinLosePanel::OnStart() {
    if (engine::SceneObject* button = no_thanks_btn.get()) button->SetActive(false);
    StartRoutine(ShowNoThanks());
}

engine::Routine WinLosePanel::ShowNoThanks() {
    co_await engine::Wait::Seconds(kNoThanksDelay);
    if (engine::SceneObject* button = no_thanks_btn.get()) button->SetActive(true);
}

}  // namespace Digfuse
