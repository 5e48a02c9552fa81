#pragma once
// RectTransform: a transform laid out as a rectangle inside its parent's rectangle. Anchors (0..1 of
// the parent's rectangle), the pivot (0..1 of its own) and the anchored position and size delta
// give its local position and size; a change of the parent's rectangle moves and sizes its children.
#include <array>
#include <string>

#include "engine/core/Rect.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"

namespace engine {

class RectTransform : public Transform {
  public:
    enum class Edge { Left, Right, Top, Bottom };
    enum class Axis { Horizontal, Vertical };

    RectTransform() = default;

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 value);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 value);
    Vector2 pivot() const { return pivot_; }
    // Keeps the anchored position, so the rectangle moves around the new pivot.
    void SetPivot(Vector2 value);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& value);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 value);
    // Lower-left and upper-right corners relative to the anchors' corners.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 value);

    // The rectangle in local space (its lower corner is -pivot * size).
    Rect rect() const;
    // The rectangle of the parent this one is laid out in (the canvas's for a root).
    Rect parentRect() const;
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Corners in world space, clockwise from the lower left.
    void GetWorldCorners(std::array<Vector3, 4>& corners) const;
    void GetLocalCorners(std::array<Vector3, 4>& corners) const;

    // Lays out again from the parent's current rectangle (and then the children).
    void Relayout();

    std::string TypeName() const override { return "RectTransform"; }

  protected:
    void OnParentChanged() override;

  private:
    // Reads back a local position someone wrote through the plain transform calls.
    void AdoptLocalPosition() const;
    void ApplyLayout();
    void LayoutChildren();
    Vector2 AnchorReference(const Rect& parent) const;
    Vector2 SizeIn(const Rect& parent) const;
    void SetLocalXY(Vector2 xy);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    // The truth for x and y of the local position; mutable so getters can adopt outside writes.
    mutable Vector2 anchoredPosition_{0.0f, 0.0f};
    // The local x and y this rectangle last wrote; a difference means an outside write.
    mutable Vector2 writtenLocal_{0.0f, 0.0f};
    // The rectangle the children were last laid out in.
    Rect laidOutRect_{-50.0f, -50.0f, 100.0f, 100.0f};
};

// Screen points and rectangles.
// The screen point in `rect`'s local space (on its plane); false when it cannot be found (a world-space
// canvas, or a plane seen edge-on).
bool ScreenPointToLocal(const RectTransform& rect, Vector2 screenPoint, Vector2& local);
bool RectContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);
// Where a world point of a screen-space canvas lies on the screen.
Vector2 CanvasWorldToScreenPoint(const Vector3& world);

}  // namespace engine
