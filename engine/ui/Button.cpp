#include "engine/ui/Button.h"

#include "engine/ui/PressGuard.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // A click the script asked for by name has no press to guard against.
    const PressGuard* guard = eventData.queued ? nullptr : GetComponentInParent<PressGuard>();
    if (guard != nullptr && !guard->Accepts(eventData.clickTime)) return;
    Press();
}

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
