#pragma once
// The touch look area: while a finger holds it, the finger's movement in pixels since the previous
// frame is the look input. The finger is found by its id, so another finger lifting never takes over.
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/ui/PointerHandlers.h"

namespace MossgateFPS::MobileInput {

class TouchField : public engine::Component,
                   public engine::PointerDownHandler,
                   public engine::PointerUpHandler {
  public:
    engine::Vector2 PointerOld;
    int PointerId = 0;
    bool Pressed = false;
    static engine::Vector2 TouchDist;

    void OnFrame() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    std::string TypeName() const override { return "TouchField"; }
};

}  // namespace MossgateFPS::MobileInput
