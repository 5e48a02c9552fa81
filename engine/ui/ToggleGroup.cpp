/*
 * Tracks registered toggles and enforces the limit on how many are on. Toggles call in when they
 * register or turn on, and the group writes the others' state directly or goes through their
 * setters.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    for (const auto& t : toggles_)
        if (t.get() == toggle) return;
    toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Also drops references that have gone empty.
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // Works on a copy because a listener may enable, disable or regroup a toggle, which would
    // change the list during the loop.
    const auto toggles = toggles_;
    for (const auto& ref : toggles) {
        Toggle* t = ref.get();
        if (!t || t == toggle || !t->isOn()) continue;
        // Written directly rather than through Set, so the toggle does not consult the group again
        // while being turned off.
        t->isOn_ = false;
        t->ShowGraphic();
        if (sendCallback) t->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const auto& t : toggles_)
        if (t && t->isOn()) on.push_back(t.get());
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool oldAllow = allowSwitchOff;
    // Without this, Set would turn the last toggle back on. The caller's setting is restored after
    // the loop.
    allowSwitchOff = true;
    const auto toggles = toggles_;
    for (const auto& ref : toggles) {
        Toggle* t = ref.get();
        if (!t) continue;
        if (sendCallback) {
            t->SetIsOn(false);
        } else {
            t->SetIsOnWithoutNotify(false);
        }
    }
    allowSwitchOff = oldAllow;
}

void ToggleGroup::EnsureValidState() {
    if (allowSwitchOff || AnyTogglesOn() || toggles_.empty()) return;
    // First means earliest registered. Using the setter also shows its graphic and fires its
    // event.
    if (Toggle* first = toggles_.front().get()) first->SetIsOn(true);
}

}  // namespace engine
