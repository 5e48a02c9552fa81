#pragma once
// ScrollRect: moves its content rectangle inside a viewport by dragging, horizontally and/or
// vertically, with inertia after release and an elastic or clamped edge. The viewport clips what it
// shows (give it a ClipRect). Positions read and set as normalised 0..1 per axis (0 is the left
// or bottom end).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Signal.h"

namespace engine {

class ScrollRect : public Component,
                   public PotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };
    using ScrollRectEvent = Signal<Vector2>;

    Ref<RectTransform> content;
    // The visible window; this object's own rectangle when none.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Time to spring back from past an edge (elastic).
    float elasticity = 0.1f;
    bool inertia = true;
    // Share of the velocity kept after one second.
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;
    ScrollRectEvent onValueChanged;

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 value) { velocity_ = value; }
    void StopMovement() { velocity_ = Vector2::zero; }

    Vector2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    void OnPotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    void OnLateFrame() override;
    void OnDisabled() override;
    std::string TypeName() const override { return "ScrollRect"; }

    RectTransform* viewRect() const;
    bool dragging() const { return dragging_; }

  protected:
    void SetContentAnchoredPosition(Vector2 position);

  private:
    struct Bounds2 {
        Vector2 min;
        Vector2 max;
        Vector2 size() const { return max - min; }
    };
    void SetNormalizedPosition(float value, int axis);
    Bounds2 viewBounds() const;
    // The content's bounds in the viewport's space, grown to at least the view's size.
    Bounds2 contentBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    float NormalizedPosition(int axis) const;

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStartLocalCursor_;
    Vector2 contentStartPosition_;
    Vector2 prevPosition_;
    bool hasPrevPosition_ = false;
};

}  // namespace engine
