#pragma once
// Button: a selectable that runs its onClick listeners when clicked while interactable.
#include <string>

#include "engine/ui/Interactable.h"
#include "engine/ui/Signal.h"

namespace engine {

class Button : public Interactable, public PointerClickHandler {
  public:
    using ButtonClickedEvent = Signal<>;
    ButtonClickedEvent onClick;

    void OnPointerClick(PointerEventData& eventData) override;

    std::string TypeName() const override { return "Button"; }

  private:
    void Press();
};

}  // namespace engine
