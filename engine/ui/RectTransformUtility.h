#pragma once
// Conversions between screen points and UI rectangles.
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class RectTransform;

class RectTransformUtility {
  public:
    // The screen point in `rect`'s local space (on its plane); false when it cannot be found
    // (a world-space canvas, or a plane seen edge-on).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   Vector2& local);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);
    // Where a world point of a screen-space canvas lies on the screen.
    static Vector2 WorldToScreenPoint(const Vector3& world);
};

}  // namespace engine
