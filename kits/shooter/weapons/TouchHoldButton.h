#pragma once
// A touch button that tells when a finger goes down on it and when it lifts (held fire).
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Signal.h"

namespace MossgateFPS {

class TouchHoldButton : public engine::Component,
                        public engine::PointerDownHandler,
                        public engine::PointerUpHandler {
  public:
    engine::Signal<> onPress;
    engine::Signal<> onRelease;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    std::string TypeName() const override { return "TouchHoldButton"; }
};

}  // namespace MossgateFPS
