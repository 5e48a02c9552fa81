#pragma once
// Slider: a value between a minimum and a maximum (optionally whole numbers), shown by a fill
// rectangle stretched to the value and a handle placed at it, and set by pressing or dragging
// along the slider.
#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Interactable.h"
#include "engine/ui/Signal.h"

namespace engine {

class Slider : public Interactable, public DragHandler, public PotentialDragHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    using SliderEvent = Signal<float>;

    SliderEvent onValueChanged;

    RectTransform* fillRect() const { return fillRect_.get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* handleRect() const { return handleRect_.get(); }
    void SetHandleRect(RectTransform* rect);
    Direction direction() const { return direction_; }
    void SetDirection(Direction value);

    float minValue() const { return minValue_; }
    void SetMinValue(float value);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool value);

    float value() const;
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPotentialDrag(PointerEventData& eventData) override;

    void OnEnabled() override;
    std::string TypeName() const override { return "Slider"; }

  private:
    void Set(float input, bool notify);
    float ClampValue(float input) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    bool MayDrag(const PointerEventData& eventData) const;
    bool reverseValue() const {
        return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    }
    int axis() const {
        return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    }
    // The rectangle a press is measured in: the handle's parent, else the fill's parent.
    RectTransform* clickRect() const;

    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    Direction direction_ = Direction::LeftToRight;
    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    // Where on the handle the press took it, so the handle does not jump.
    Vector2 offset_;
};

}  // namespace engine
