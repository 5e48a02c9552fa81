/*
 * Starts the wait anew on every enable, so a reused object hides again.
 */
#include "games/miningmerge/HideAfter.h"

namespace Digfuse {

void HideAfter::OnEnabled() {
    StartRoutine(Hide());
}

engine::Routine HideAfter::Hide() {
    co_await engine::Wait::Seconds(seconds);
    sceneObject()->SetActive(false);
}

}  // namespace Digfuse
