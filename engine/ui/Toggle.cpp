/*
 * Holds an on/off state that its group may overrule. Only an active, enabled toggle is registered
 * with its group or consults it; a disabled one changes freely and is reconciled in OnEnabled.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}
void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) return;
    // Stored before the group is asked, so AnyTogglesOn no longer counts this toggle when it is
    // switching off.
    isOn_ = value;
    ToggleGroup* g = group_.get();
    if (g && isActiveAndEnabled()) {
        if (isOn_) {
            g->NotifyToggleOn(this, notify);
        } else if (!g->AnyTogglesOn() && !g->allowSwitchOff) {
            // The last one on in a group that may not be empty stays on.
            isOn_ = true;
        }
    }
    ShowGraphic();
    // Runs last, so listeners get the state the group settled on, and the toggles it turned off
    // have already sent their own events.
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, 0, true);
}

// Leaves the old group before joining the new one. Joining while on turns the new group's other
// toggles off, with their events.
void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
    group_ = group;
    if (group && isActiveAndEnabled()) {
        group->RegisterToggle(this);
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnabled() {
    Interactable::OnEnabled();
    if (ToggleGroup* g = group_.get()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
    ShowGraphic();
}

// Once unregistered, this toggle no longer counts as the one that is on in its group.
void Toggle::OnDisabled() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
    Interactable::OnDisabled();
}

}  // namespace engine
