/*
 * Tests points and other rectangles against a rectangle, first flipping negative sizes when
 * allowInverse is set.
 */
#include "engine/core/Rect.h"

namespace engine {
namespace {

// The same rectangle with a non-negative width and height.
Rect Ordered(const Rect& r) {
    Rect o = r;
    // The corner moves before the sign flips: x 5 with width -3 becomes x 2 with width 3.
    if (o.width < 0.0f) {
        o.x += o.width;
        o.width = -o.width;
    }
    if (o.height < 0.0f) {
        o.y += o.height;
        o.height = -o.height;
    }
    return o;
}

}  // namespace

bool Rect::Contains(const Vector2& point, bool allowInverse) const {
    const Rect r = allowInverse ? Ordered(*this) : *this;
    return point.x >= r.xMin() && point.x < r.xMax() && point.y >= r.yMin() && point.y < r.yMax();
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
    const Rect a = allowInverse ? Ordered(*this) : *this;
    const Rect b = allowInverse ? Ordered(other) : other;
    // Strict comparisons, so rectangles that merely touch along an edge don't overlap.
    return b.xMax() > a.xMin() && b.xMin() < a.xMax() && b.yMax() > a.yMin() && b.yMin() < a.yMax();
}

}  // namespace engine
