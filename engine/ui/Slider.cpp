/*
 * Keeps a number within its bounds and converts between it, a 0..1 position and a pointer
 * location. Changes go through Set, which clamps, stores, redraws and then notifies. A press or
 * drag is measured along the track, turned into a fraction and fed back through
 * SetNormalizedValue, so it obeys the same rules as a value set by code.
 */
#include "engine/ui/Slider.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Scalar.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

void Slider::SetDirection(Direction value) {
    direction_ = value;
    UpdateVisuals();
}

// The explicit redraw is needed because Set returns early when the value still fits, while its
// fraction may have moved. With a value of 5, lowering the minimum from 0 to -5 under a maximum of
// 10 moves the fraction from 0.5 to about 0.67.
void Slider::SetMinValue(float value) {
    minValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    wholeNumbers_ = value;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::ClampValue(float input) const {
    float v = math::Clamp(input, minValue_, maxValue_);
    if (wholeNumbers_) v = math::Round(v);
    return v;
}

float Slider::value() const {
    return wholeNumbers_ ? math::Round(value_) : value_;
}

float Slider::normalizedValue() const {
    // Equal bounds leave no range to divide by, so the fraction is taken as 0.
    if (math::Approximately(minValue_, maxValue_)) return 0.0f;
    return math::InverseLerp(minValue_, maxValue_, value());
}

void Slider::SetNormalizedValue(float value) {
    SetValue(math::Lerp(minValue_, maxValue_, value));
}

// The comparison uses the clamped value, so pushing further past a bound neither redraws nor
// notifies. The new value is stored before listeners run, so they read it from value().
void Slider::Set(float input, bool notify) {
    const float v = ClampValue(input);
    if (value_ == v) return;
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(v);
}

void Slider::UpdateVisuals() {
    const int a = axis();
    const float nv = normalizedValue();
    if (RectTransform* fill = fillRect_.get()) {
        auto* image = fill->sceneObject()->GetComponent<Image>();
        // A filled image shows the value through its fill amount and keeps its rectangle; any
        // other fill is stretched by its anchors. At 0.3 the fill spans 0 to 0.3 along the axis,
        // or 0.7 to 1 when reversed.
        if (image && image->type == Image::Type::Filled) {
            image->fillAmount = nv;
        } else {
            Vector2 lo = Vector2::zero;
            Vector2 hi = Vector2::one;
            if (reverseValue()) {
                lo[a] = 1.0f - nv;
            } else {
                hi[a] = nv;
            }
            fill->SetAnchorMin(lo);
            fill->SetAnchorMax(hi);
        }
    }
    if (RectTransform* handle = handleRect_.get()) {
        Vector2 lo = Vector2::zero;
        Vector2 hi = Vector2::one;
        // Equal anchors on the slider's axis pin the handle to one point, while on the other axis
        // it stretches across the parent.
        lo[a] = hi[a] = reverseValue() ? 1.0f - nv : nv;
        handle->SetAnchorMin(lo);
        handle->SetAnchorMax(hi);
    }
}

// The parent is used because the handle and a stretched fill move with the value, so measuring in
// them would shift the scale during a drag.
RectTransform* Slider::clickRect() const {
    if (RectTransform* handle = handleRect_.get())
        if (auto* parent = dynamic_cast<RectTransform*>(handle->parent())) return parent;
    if (RectTransform* fill = fillRect_.get())
        if (auto* parent = dynamic_cast<RectTransform*>(fill->parent())) return parent;
    return nullptr;
}

bool Slider::MayDrag(const PointerEventData& eventData) const {
    return IsActive() && IsInteractable() && eventData.button == PointerEventData::InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* area = clickRect();
    if (!area) return;
    const int a = axis();
    const Rect r = area->rect();
    if (r.size()[a] <= 0.0f) return;
    Vector2 local;
    if (!ScreenPointToLocal(*area, eventData.position, local)) return;
    local -= r.position();
    // Measured from the low edge, less the grip offset. On a track 200 wide, a pointer at 60 with
    // an offset of 10 gives 0.25, or 0.75 when reversed; past either end it stays at 0 or 1.
    const float v = math::Clamp01((local - offset_)[a] / r.size()[a]);
    SetNormalizedValue(reverseValue() ? 1.0f - v : v);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    Interactable::OnPointerDown(eventData);
    offset_ = Vector2::zero;
    RectTransform* handle = handleRect_.get();
    Vector2 onHandle;
    if (handle && RectContainsScreenPoint(*handle, eventData.position) &&
        ScreenPointToLocal(*handle, eventData.position, onHandle)) {
        // Taking hold of the handle leaves the value alone until a drag arrives. A press elsewhere
        // keeps a zero offset and moves the value there at once.
        offset_ = onHandle;
        return;
    }
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    UpdateDrag(eventData);
}

void Slider::OnPotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

// Brings the stored value within the bounds without notifying listeners.
void Slider::OnEnabled() {
    Interactable::OnEnabled();
    value_ = ClampValue(value_);
    UpdateVisuals();
}

}  // namespace engine
