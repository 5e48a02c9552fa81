#pragma once
// ToggleGroup: keeps at most one of its toggles on (exactly one unless switching off is allowed).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
  public:
    // The on toggle may be clicked off, leaving none on.
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns every other toggle off (with their events).
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // With switching off not allowed and none on, turns the first one on.
    void EnsureValidState();

    std::string TypeName() const override { return "ToggleGroup"; }

  private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
