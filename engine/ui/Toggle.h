#pragma once
// Toggle: a selectable that flips isOn when clicked and shows its graphic (the check mark) only
// while on. In a ToggleGroup, turning one on turns the others off.
#include <string>

#include "engine/ui/Interactable.h"
#include "engine/ui/Signal.h"

namespace engine {

class ToggleGroup;

class Toggle : public Interactable, public PointerClickHandler {
  public:
    using ToggleEvent = Signal<bool>;
    ToggleEvent onValueChanged;
    // Shown while on.
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;

    void OnEnabled() override;
    void OnDisabled() override;
    std::string TypeName() const override { return "Toggle"; }

  private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowGraphic();

    bool isOn_ = true;
    Ref<ToggleGroup> group_;
};

}  // namespace engine
