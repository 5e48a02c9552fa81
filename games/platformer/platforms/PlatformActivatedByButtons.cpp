/*
 * Listens to every related button and turns their combined state into moves of the base class. The
 * base OnStart runs first because it sets the two end points the moves use.
 */
#include "games/platformer/platforms/PlatformActivatedByButtons.h"

namespace Tandemtrek {

void PlatformActivatedByButtons::OnStart() {
    SelfMovableObject::OnStart();
    const engine::Ref<PlatformActivatedByButtons> self(this);
    for (const engine::Ref<ButtonIngameController>& button : RelatedButtons)
        if (ButtonIngameController* b = button.get())
            b->OnStateChange.AddListener([self] {
                // The listener goes through a Ref, so it does nothing when the platform can no
                // longer be reached.
                if (PlatformActivatedByButtons* platform = self.get()) platform->OnRelatedButtonStateChange();
            });
}

bool PlatformActivatedByButtons::CheckIfCurrentlyActivated() const {
    for (const engine::Ref<ButtonIngameController>& button : RelatedButtons) {
        const ButtonIngameController* b = button.get();
        // A missing button counts as not pressed and keeps the platform from activating.
        if (b == nullptr || !b->IsPressed) return false;
    }
    return true;
}

void PlatformActivatedByButtons::OnRelatedButtonStateChange() {
    const bool active = CheckIfCurrentlyActivated();
    // Only a change of the combined state starts a move; otherwise each event would restart the
    // running one.
    if (active == isActivated) return;
    isActivated = active;
    if (active)
        StartMoveToDestination(0.0f, 0.1f);
    else
        StartMoveToStart(0.0f, 0.1f);
}

}  // namespace Tandemtrek
