/*
 * Scrolls a content rectangle behind a view by writing its anchored position. Limits are worked
 * out from both bounds in the view's local space, and CalculateOffset gives the correction that
 * brings the content back to them. While a drag runs, OnDrag places the content and OnLateFrame
 * measures its velocity; once it ends, OnLateFrame uses that velocity to coast or springs the
 * content back. Listeners hear of a move when the position really changes.
 */
#include "engine/ui/ScrollRect.h"

#include <array>

#include "engine/core/SceneObject.h"
#include "engine/core/Scalar.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Softens a pull past the edge: the result grows ever more slowly and stays below the view's size.
// A pull of 100 in a view of 200 gives about 43, with the sign of the pull.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (math::Abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           math::Sign(overStretching);
}

bool LeftButton(const PointerEventData& e) {
    return e.button == PointerEventData::InputButton::Left;
}

}  // namespace

// Falls back to the object's own rectangle, and is null when its transform is not a RectTransform.
RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

ScrollRect::Bounds2 ScrollRect::viewBounds() const {
    const RectTransform* view = viewRect();
    if (!view) return {};
    const Rect r = view->rect();
    return {r.min(), r.max()};
}

ScrollRect::Bounds2 ScrollRect::contentBounds() const {
    const RectTransform* c = content.get();
    const RectTransform* view = viewRect();
    if (!c || !view) return {};
    std::array<Vector3, 4> corners;
    c->GetWorldCorners(corners);
    const Matrix4x4 toView = view->worldToLocalMatrix();
    Vector2 lo(math::Infinity, math::Infinity);
    Vector2 hi(math::NegativeInfinity, math::NegativeInfinity);
    for (const Vector3& corner : corners) {
        const Vector3 p = toView.MultiplyPoint3x4(corner);
        lo = Vector2::Min(lo, Vector2(p.x, p.y));
        hi = Vector2::Max(hi, Vector2(p.x, p.y));
    }
    Bounds2 b{lo, hi};
    // Content smaller than the view is treated as the view's size, placed by its pivot.
    const Bounds2 v = viewBounds();
    const Vector2 pivot = c->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = v.size()[axis] - b.size()[axis];
        if (excess <= 0.0f) continue;
        // Padding goes where the pivot points away from: with view 200, content 120 and pivot 1,
        // the excess of 80 is all added below the minimum, so the content rests at the upper end.
        b.min[axis] -= excess * pivot[axis];
        b.max[axis] += excess * (1.0f - pivot[axis]);
    }
    return b;
}

// What must be added after a move by `delta` to leave no gap at an edge. With view 0..100 and
// content -50..150, a delta of 60 puts the minimum at 10, so the offset is -10.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    const Bounds2 v = viewBounds();
    Bounds2 b = contentBounds();
    const bool moves[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!moves[axis]) continue;
        b.min[axis] += delta[axis];
        b.max[axis] += delta[axis];
        if (b.min[axis] > v.min[axis] + 1e-3f) {
            offset[axis] = v.min[axis] - b.min[axis];
        } else if (b.max[axis] < v.max[axis] - 1e-3f) {
            offset[axis] = v.max[axis] - b.max[axis];
        }
    }
    return offset;
}

float ScrollRect::NormalizedPosition(int axis) const {
    const Bounds2 v = viewBounds();
    const Bounds2 b = contentBounds();
    const float hidden = b.size()[axis] - v.size()[axis];
    // With nothing hidden there is no range to divide by, so the answer is one end or the other.
    if (hidden <= 1e-4f) return v.min[axis] > b.min[axis] ? 1.0f : 0.0f;
    return (v.min[axis] - b.min[axis]) / hidden;
}

float ScrollRect::horizontalNormalizedPosition() const {
    return NormalizedPosition(0);
}
float ScrollRect::verticalNormalizedPosition() const {
    return NormalizedPosition(1);
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.get();
    if (!c) return;
    const Bounds2 v = viewBounds();
    const Bounds2 b = contentBounds();
    const float hidden = b.size()[axis] - v.size()[axis];
    // Inverts NormalizedPosition: with view 0..100 and 100 hidden, a value of 0.5 puts the
    // content's minimum at -50. The value is not clamped here.
    const float targetMin = v.min[axis] - value * hidden;
    Vector2 position = c->anchoredPosition();
    const float moved = position[axis] + targetMin - b.min[axis];
    // A move this small counts as none: it fires no event and leaves the velocity alone.
    if (math::Abs(position[axis] - moved) <= 0.01f) return;
    position[axis] = moved;
    c->SetAnchoredPosition(position);
    velocity_[axis] = 0.0f;
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    const Vector2 old = c->anchoredPosition();
    // An axis that is switched off keeps its old position, whatever the drag or coasting asked
    // for.
    if (!horizontal) position.x = old.x;
    if (!vertical) position.y = old.y;
    if (position.x == old.x && position.y == old.y) return;
    c->SetAnchoredPosition(position);
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnPotentialDrag(PointerEventData& eventData) {
    if (!LeftButton(eventData)) return;
    // A press stops content that is still coasting.
    velocity_ = Vector2::zero;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!LeftButton(eventData) || !isActiveAndEnabled()) return;
    RectTransform* view = viewRect();
    RectTransform* c = content.get();
    if (!view || !c) return;
    pointerStartLocalCursor_ = Vector2::zero;
    ScreenPointToLocal(*view, eventData.position, pointerStartLocalCursor_);
    contentStartPosition_ = c->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || !LeftButton(eventData) || !isActiveAndEnabled()) return;
    RectTransform* view = viewRect();
    RectTransform* c = content.get();
    if (!view || !c) return;
    Vector2 cursor;
    if (!ScreenPointToLocal(*view, eventData.position, cursor)) return;
    // Measured from the start of the drag, not added up frame by frame, so the softened pull below
    // does not build up.
    Vector2 position = contentStartPosition_ + (cursor - pointerStartLocalCursor_);
    const Vector2 offset = CalculateOffset(position - c->anchoredPosition());
    // Goes back to the edge first; an elastic view then gives part of the pull back, so 100 past
    // the edge of a 200 view shows as about 43.
    position += offset;
    if (movementType == MovementType::Elastic) {
        const Bounds2 v = viewBounds();
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], v.size()[axis]);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (!LeftButton(eventData)) return;
    // The velocity is kept, which lets OnLateFrame coast from it.
    dragging_ = false;
}

void ScrollRect::OnLateFrame() {
    RectTransform* c = content.get();
    if (!c) return;
    const float dt = Time::unscaledDeltaTime();
    // The velocity below is a division by `dt`, so a frame without time is skipped.
    if (dt <= 0.0f) return;
    const Vector2 offset = CalculateOffset(Vector2::zero);
    if (!dragging_ && (offset != Vector2::zero || velocity_ != Vector2::zero)) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // Springing back comes before inertia and works without it, starting from the axis's
            // current velocity.
            if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = velocity_[axis];
                position[axis] = math::SmoothDamp(position[axis], position[axis] + offset[axis], speed,
                                                   elasticity, math::Infinity, dt);
                if (math::Abs(speed) < 1.0f) speed = 0.0f;
                velocity_[axis] = speed;
            } else if (inertia) {
                // The power makes slowing independent of the frame rate: at a rate of 0.25, two
                // steps of 0.5 s each halve the speed, the same as one step of 1 s.
                velocity_[axis] *= math::Pow(decelerationRate, dt);
                // Cutting slow speeds to zero ends the coasting, so that later idle frames skip
                // this block.
                if (math::Abs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped)
            position += CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    const Vector2 now = c->anchoredPosition();
    if (dragging_ && inertia && hasPrevPosition_) {
        const Vector2 newVelocity = (now - prevPosition_) / dt;
        // Blends in part of the new speed, 0.2 of it at 0.02 s, so one uneven frame does not
        // decide the throw.
        velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10.0f);
    }
    // Updated outside drags too, so a drag's first measurement covers one step and not the time
    // since the last drag.
    prevPosition_ = now;
    hasPrevPosition_ = true;
}

void ScrollRect::OnDisabled() {
    dragging_ = false;
    velocity_ = Vector2::zero;
    // Forgets the old position, or a move made while disabled could count as drag speed later.
    hasPrevPosition_ = false;
}

}  // namespace engine
