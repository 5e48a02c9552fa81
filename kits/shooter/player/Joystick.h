#pragma once
// The on-screen stick: a finger pressed and dragged on its background gives a direction whose length
// grows to 1 at the background's rim, and the handle follows it. Compared in screen pixels.
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Camera;
}

namespace MossgateFPS::MobileInput {

class Joystick : public engine::Component,
                 public engine::PointerDownHandler,
                 public engine::DragHandler,
                 public engine::PointerUpHandler {
  public:
    float handleLimit = 1;
    engine::RectTransform* background = nullptr;
    engine::RectTransform* handle = nullptr;
    engine::Vector2 joystickPosition;
    engine::Camera* cam = nullptr;
    static engine::Vector2 inputVector;

    static float Horizontal() { return inputVector.x; }
    static float Vertical() { return inputVector.y; }
    static engine::Vector2 Direction() { return inputVector; }

    // The stick's answer to a pointer at `position` (screen pixels), as a drag.
    void Drag(engine::Vector2 position);
    void Release();

    void OnStart() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    std::string TypeName() const override { return "Joystick"; }
};

}  // namespace MossgateFPS::MobileInput
