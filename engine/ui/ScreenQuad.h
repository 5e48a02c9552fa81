#pragma once
// ScreenQuad: where a UI rectangle lands on the screen, as four corners (clockwise from the lower
// left) in logical screen pixels. Scale and rotation of the rectangles above it are included.
#include <array>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace engine {

class RectTransform;

struct ScreenQuad {
    std::array<Vector2, 4> corners{};
    // False when a world-space rectangle cannot be projected.
    bool valid = false;

    // The rectangle on screen of a rectangle transform under its canvas.
    static ScreenQuad Of(const RectTransform& rect);

    Rect bounds() const;
    // Edges along the screen axes (no rotation other than quarter turns).
    bool axisAligned() const;
    bool Contains(Vector2 point) const;
    Vector2 center() const;
    ScreenQuad Offset(Vector2 by) const;
};

}  // namespace engine
