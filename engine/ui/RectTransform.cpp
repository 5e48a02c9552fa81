/*
 * Turns anchors, pivot, anchored position and size delta into a local x and y and a local
 * rectangle. The setters share one order: adopt a position written from outside, change the
 * fields, then apply the layout, which goes on to the children when the local rectangle has
 * changed. `writtenLocal_` and `laidOutRect_` keep the last results for those two checks. The free
 * functions relate screen points to such rectangles.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Scalar.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenQuad.h"

namespace engine {
namespace {

Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

}  // namespace

Rect RectTransform::parentRect() const {
    const auto* parentRect = dynamic_cast<const RectTransform*>(parent());
    return parentRect ? parentRect->rect() : Rect{};
}

// Anchors that are apart stretch with the parent: width 400, anchors 0.25 and 0.75 and a delta of
// 20 give 220.
Vector2 RectTransform::SizeIn(const Rect& parent) const {
    return Mul(parent.size(), anchorMax_ - anchorMin_) + sizeDelta_;
}

// The point the anchored position is measured from: the pivot's share of the way between the two
// anchor corners.
Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    const Vector2 lo = parent.position() + Mul(parent.size(), anchorMin_);
    const Vector2 hi = parent.position() + Mul(parent.size(), anchorMax_);
    return {lo.x + (hi.x - lo.x) * pivot_.x, lo.y + (hi.y - lo.y) * pivot_.y};
}

Rect RectTransform::rect() const {
    const Vector2 size = SizeIn(parentRect());
    return Rect(-Mul(pivot_, size), size);
}

// Has to run before an anchor or the pivot changes, since an outside position is converted with
// the reference point of the old values.
void RectTransform::AdoptLocalPosition() const {
    const Vector3 local = localPosition();
    if (local.x == writtenLocal_.x && local.y == writtenLocal_.y) return;
    anchoredPosition_ = Vector2(local.x, local.y) - AnchorReference(parentRect());
    writtenLocal_ = Vector2(local.x, local.y);
}

void RectTransform::SetLocalXY(Vector2 xy) {
    const Vector3 local = localPosition();
    // Recorded even when the position already matches, or the next adopt could take it for an
    // outside write.
    writtenLocal_ = xy;
    if (local.x == xy.x && local.y == xy.y) return;
    SetLocalPosition(Vector3(xy.x, xy.y, local.z));
}

void RectTransform::ApplyLayout() {
    const Rect parent = parentRect();
    SetLocalXY(AnchorReference(parent) + anchoredPosition_);
    const Rect own = rect();
    // A move alone leaves the local rectangle as it was, and the children follow through the
    // transform hierarchy. A pivot change shifts the lower corner, so it does reach them.
    if (own == laidOutRect_) return;
    laidOutRect_ = own;
    LayoutChildren();
}

void RectTransform::LayoutChildren() {
    for (Transform* child : children())
        if (auto* rectChild = dynamic_cast<RectTransform*>(child)) rectChild->Relayout();
}

void RectTransform::Relayout() {
    // Adopting first keeps an outside position: it is converted with the parent's current
    // rectangle, and the layout then gives it back.
    AdoptLocalPosition();
    ApplyLayout();
}

void RectTransform::OnParentChanged() {
    Relayout();
}

Vector2 RectTransform::anchoredPosition() const {
    AdoptLocalPosition();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    AdoptLocalPosition();
    anchoredPosition_ = value;
    ApplyLayout();
}

Vector3 RectTransform::anchoredPosition3D() const {
    const Vector2 p = anchoredPosition();
    return {p.x, p.y, localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(const Vector3& value) {
    SetAnchoredPosition(Vector2(value.x, value.y));
    const Vector3 local = localPosition();
    if (local.z != value.z) SetLocalPosition(Vector3(local.x, local.y, value.z));
}

void RectTransform::SetAnchorMin(Vector2 value) {
    AdoptLocalPosition();
    anchorMin_ = value;
    ApplyLayout();
}

void RectTransform::SetAnchorMax(Vector2 value) {
    AdoptLocalPosition();
    anchorMax_ = value;
    ApplyLayout();
}

void RectTransform::SetPivot(Vector2 value) {
    AdoptLocalPosition();
    pivot_ = value;
    ApplyLayout();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    AdoptLocalPosition();
    sizeDelta_ = value;
    ApplyLayout();
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Mul(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Mul(sizeDelta_, Vector2::one - pivot_);
}

// Moves the lower left corner and holds the upper right one. With delta 100, pivot 0.5 and
// position 0, going from -50 to -30 makes the delta 80 and the position 10, so the upper offset
// stays 10 + 40 = 50.
void RectTransform::SetOffsetMin(Vector2 value) {
    AdoptLocalPosition();
    const Vector2 offset = value - (anchoredPosition_ - Mul(sizeDelta_, pivot_));
    sizeDelta_ -= offset;
    anchoredPosition_ += Mul(offset, Vector2::one - pivot_);
    ApplyLayout();
}

void RectTransform::SetOffsetMax(Vector2 value) {
    AdoptLocalPosition();
    const Vector2 offset = value - (anchoredPosition_ + Mul(sizeDelta_, Vector2::one - pivot_));
    sizeDelta_ += offset;
    // The pivot's share of the growth goes into the position, which holds the lower left corner.
    anchoredPosition_ += Mul(offset, pivot_);
    ApplyLayout();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    AdoptLocalPosition();
    const int i = axis == Axis::Horizontal ? 0 : 1;
    // Takes off what the anchors already contribute: size 300 in a parent of 400 with anchors 0
    // and 1 stores -100.
    sizeDelta_[i] = size - parentRect().size()[i] * (anchorMax_[i] - anchorMin_[i]);
    ApplyLayout();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    AdoptLocalPosition();
    const int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    anchorMin_[i] = end ? 1.0f : 0.0f;
    anchorMax_[i] = anchorMin_[i];
    sizeDelta_[i] = size;
    // Distance from the chosen edge to the pivot, negative from the top or right: inset 10, size
    // 50 and pivot 0.5 give -35 there and 35 from the left or bottom.
    anchoredPosition_[i] = end ? -inset - size * (1.0f - pivot_[i]) : inset + size * pivot_[i];
    ApplyLayout();
}

// Neighbours in the array share an edge of the outline; ScreenQuad's edge tests depend on this
// order.
void RectTransform::GetLocalCorners(std::array<Vector3, 4>& corners) const {
    const Rect r = rect();
    corners[0] = Vector3(r.xMin(), r.yMin(), 0);
    corners[1] = Vector3(r.xMin(), r.yMax(), 0);
    corners[2] = Vector3(r.xMax(), r.yMax(), 0);
    corners[3] = Vector3(r.xMax(), r.yMin(), 0);
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& corners) const {
    GetLocalCorners(corners);
    const Matrix4x4 toWorld = localToWorldMatrix();
    for (auto& c : corners) c = toWorld.MultiplyPoint3x4(c);
}

bool ScreenPointToLocal(const RectTransform& rect, Vector2 screenPoint, Vector2& local) {
    const Canvas* canvas = rect.sceneObject()->GetComponentInParent<Canvas>();
    if (canvas && !canvas->rootCanvas()->isScreenSpace()) return false;
    // A ray straight into the screen through the point, met with the rectangle's plane.
    const Vector3 normal = rect.forward();
    const Vector3 planePoint = rect.position();
    if (math::Abs(normal.z) < 1e-6f) return false;
    const Vector3 origin(screenPoint.x, screenPoint.y, 0.0f);
    const float t = Vector3::Dot(planePoint - origin, normal) / normal.z;
    const Vector3 hit = origin + Vector3(0, 0, t);
    const Vector3 inside = rect.InverseTransformPoint(hit);
    local = Vector2(inside.x, inside.y);
    return true;
}

bool RectContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
    return ScreenQuad::Of(rect).Contains(screenPoint);
}

Vector2 CanvasWorldToScreenPoint(const Vector3& world) {
    return Vector2(world.x, world.y);
}

}  // namespace engine
