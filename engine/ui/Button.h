#pragma once
// Button: a selectable that runs its onClick listeners when clicked while interactable.
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UnityEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
  public:
    using ButtonClickedEvent = UnityEvent<>;
    ButtonClickedEvent onClick;

    void OnPointerClick(PointerEventData& eventData) override;

    std::string TypeName() const override { return "Button"; }

  private:
    void Press();
};

}  // namespace engine
