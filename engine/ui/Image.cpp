/*
 * Turns an image's settings into painter calls. Paint decides first whether anything shows, then
 * takes one of three routes: the sprite with an optional fill description, a share of the plain
 * shape, or the whole plain shape. The radial fills build their polygons with Sector, which asks
 * EdgePoint where each angle meets the outline. Angles are in degrees, counterclockwise from the
 * positive x axis with y pointing up, so a clockwise sweep is negative.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <vector>

#include "engine/core/Scalar.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// A point on the rectangle's (or circle's) edge in the direction of `degrees` from `from`.
Vector2 EdgePoint(const Rect& r, Vector2 from, float degrees, bool circle) {
    // The circle case measures from the rectangle's centre and ignores `from`, so it suits only
    // sectors whose pivot is that centre.
    const float rad = degrees * math::Deg2Rad;
    const Vector2 d(math::Cos(rad), math::Sin(rad));
    if (circle) return r.center() + Vector2(d.x * r.width * 0.5f, d.y * r.height * 0.5f);
    // The ray leaves the rectangle at the nearest side it faces, so the smallest t wins. From the
    // corner (0,0) of a 200 by 100 rectangle at 45 degrees, the top is reached at t = 141.4 and
    // the right side at 282.8, giving the point (100,100). The 1e-6 limits avoid dividing by a
    // direction that is almost parallel to a side.
    float t = math::Infinity;
    if (d.x > 1e-6f) t = math::Min(t, (r.xMax() - from.x) / d.x);
    if (d.x < -1e-6f) t = math::Min(t, (r.xMin() - from.x) / d.x);
    if (d.y > 1e-6f) t = math::Min(t, (r.yMax() - from.y) / d.y);
    if (d.y < -1e-6f) t = math::Min(t, (r.yMin() - from.y) / d.y);
    if (!(t < math::Infinity)) t = 0.0f;
    return from + d * t;
}

float AngleTo(Vector2 from, Vector2 to) {
    return math::Atan2(to.y - from.y, to.x - from.x) * math::Rad2Deg;
}

// A sector swept from `startDeg` over `sweepDeg` (negative: clockwise), as a polygon around `pivot`.
std::vector<Vector2> Sector(const Rect& r, Vector2 pivot, float startDeg, float sweepDeg, bool circle) {
    // Ordering the two ends lets the rest of the function treat both sweep directions alike.
    const float lo = math::Min(startDeg, startDeg + sweepDeg);
    const float hi = math::Max(startDeg, startDeg + sweepDeg);
    std::vector<float> angles{lo, hi};
    if (circle) {
        // A point every 4 degrees approximates the arc; both ends are already in the list.
        for (float a = lo + 4.0f; a < hi; a += 4.0f) angles.push_back(a);
    } else {
        // The rectangle's corners, in every turn the sweep passes, keep the edges straight.
        for (const Vector2 corner :
             {r.min(), r.max(), Vector2(r.xMin(), r.yMax()), Vector2(r.xMax(), r.yMin())}) {
            // A corner that lies on the pivot has no direction, so its angle would be meaningless.
            if ((corner - pivot).sqrMagnitude() < 1e-8f) continue;
            const float base = AngleTo(pivot, corner);
            // AngleTo gives angles within one half turn of zero, but a sweep can run from -90 to
            // -450, so each corner is also tried whole turns away. The strict comparisons keep a
            // corner lying exactly on an end from being added twice.
            for (float turn = -720.0f; turn <= 720.0f; turn += 360.0f)
                if (base + turn > lo && base + turn < hi) angles.push_back(base + turn);
        }
    }
    // The polygon's outline must follow the angles in order, or its edges would cross.
    std::sort(angles.begin(), angles.end());
    std::vector<Vector2> points{pivot};
    for (float a : angles) points.push_back(EdgePoint(r, pivot, a, circle));
    return points;
}

}  // namespace

Rect Image::SpriteArea(const Rect& area) const {
    if (!preserveAspect || !sprite) return area;
    const Rect pixels = sprite->rect();
    // Both ratios below divide by a height, and an empty area has no room to fit into.
    if (pixels.width <= 0.0f || pixels.height <= 0.0f || area.width <= 0.0f || area.height <= 0.0f)
        return area;
    const float spriteAspect = pixels.width / pixels.height;
    const RectTransform* rt = rectTransform();
    const Vector2 pivot = rt ? rt->pivot() : Vector2(0.5f, 0.5f);
    Rect fitted = area;
    // The spare room is shared out by the pivot, so the sprite stays at its anchor point.
    if (area.width / area.height > spriteAspect) {
        // With a square sprite in a 200 by 100 area, the width becomes 100 and a pivot of 0.5
        // moves x by 50.
        fitted.width = area.height * spriteAspect;
        fitted.x += (area.width - fitted.width) * pivot.x;
    } else {
        fitted.height = area.width / spriteAspect;
        fitted.y += (area.height - fitted.height) * pivot.y;
    }
    return fitted;
}

FillSpec Image::fillSpec(float amount) const {
    FillSpec fill;
    fill.method = fillMethod;
    fill.amount = amount;
    fill.origin = fillOrigin;
    fill.clockwise = fillClockwise;
    return fill;
}

void Image::Paint(Painter& painter, const GraphicPaint& paint) const {
    if (paint.color.a <= 0.0f) return;
    // fillAmount counts only for the Filled type; the others are drawn whole whatever it holds.
    const float amount = type == Type::Filled ? math::Clamp01(fillAmount) : 1.0f;
    if (amount <= 0.0f) return;
    if (sprite) {
        // The description lives on the stack and is passed by pointer, with null standing for a
        // complete sprite.
        const FillSpec fill = fillSpec(amount);
        painter.DrawSprite(*sprite, SpriteArea(paint.quad.bounds()), paint.color,
                           amount < 1.0f ? &fill : nullptr);
        return;
    }
    if (amount < 1.0f) {
        PaintFilledShape(painter, paint, amount);
        return;
    }
    PaintShape(painter, paint);
}

void Image::PaintShape(Painter& painter, const GraphicPaint& paint) const {
    const Rect r = paint.quad.bounds();
    switch (shape) {
        case Shape::Circle: {
            // Measured along the rectangle's own sides, so a turned circle keeps its size.
            const auto& c = paint.quad.corners;
            // Corners 1 and 3 are both neighbours of corner 0, so these are the two side lengths.
            // A 100 by 60 rectangle gives a radius of 30.
            const float side = math::Min((c[1] - c[0]).magnitude(), (c[3] - c[0]).magnitude());
            painter.FillCircle(paint.quad.center(), side * 0.5f, paint.color);
            return;
        }
        case Shape::RoundedRectangle:
            painter.FillRoundedRect(r, cornerRadius * paint.scale, paint.color);
            return;
        case Shape::Rectangle:
            break;
    }
    // A turned rectangle would be drawn too large from its bounds, so its four corners go out as a
    // polygon.
    if (paint.quad.axisAligned()) {
        painter.FillRect(r, paint.color);
        return;
    }
    painter.FillPolygon(paint.quad.corners.data(), 4, paint.color);
}

// Paint calls this with an amount above 0 and below 1, so neither an empty nor a closed sweep
// arises.
void Image::PaintFilledShape(Painter& painter, const GraphicPaint& paint, float amount) const {
    Rect r = paint.quad.bounds();
    const bool circle = shape == Shape::Circle;
    if (circle) {
        // The circle's fill is measured over its centred square, so half an amount covers half the
        // circle and not half of a wider rectangle.
        const float d = math::Min(r.width, r.height);
        r = Rect(r.center().x - d * 0.5f, r.center().y - d * 0.5f, d, d);
    }
    const float turn = fillClockwise ? -1.0f : 1.0f;
    switch (fillMethod) {
        case FillMethod::Horizontal: {
            const float w = r.width * amount;
            const Rect part(fillOrigin == 1 ? r.xMax() - w : r.x, r.y, w, r.height);
            // The clip cuts the full circle to the filled strip. Each push needs its pop before
            // returning, or later drawing would stay clipped.
            if (circle) {
                painter.PushClip(part);
                PaintShape(painter, paint);
                painter.PopClip();
                return;
            }
            painter.FillRect(part, paint.color);
            return;
        }
        case FillMethod::Vertical: {
            const float h = r.height * amount;
            // Origin 1 holds the top edge and grows downwards; other values grow up from the
            // bottom.
            const Rect part(r.x, fillOrigin == 1 ? r.yMax() - h : r.y, r.width, h);
            if (circle) {
                painter.PushClip(part);
                PaintShape(painter, paint);
                painter.PopClip();
                return;
            }
            painter.FillRect(part, paint.color);
            return;
        }
        case FillMethod::Radial90: {
            // The double remainder wraps negative origins too, so -1 becomes 3 and the tables are
            // never read out of range.
            const int o = ((fillOrigin % 4) + 4) % 4;
            const Vector2 pivots[4] = {r.min(), Vector2(r.xMin(), r.yMax()), r.max(),
                                       Vector2(r.xMax(), r.yMin())};
            // A clockwise quarter begins at one side of the corner and a counterclockwise one at
            // the other, 90 degrees lower. From the bottom left, an amount of 0.5 sweeps 90 to 45
            // clockwise or 0 to 45 counterclockwise.
            const float clockwiseStart[4] = {90.0f, 0.0f, -90.0f, 180.0f};
            const float start = fillClockwise ? clockwiseStart[o] : clockwiseStart[o] - 90.0f;
            const auto points = Sector(r, pivots[o], start, turn * 90.0f * amount, false);
            painter.FillPolygon(points.data(), static_cast<int>(points.size()), paint.color);
            return;
        }
        case FillMethod::Radial180: {
            const int o = ((fillOrigin % 4) + 4) % 4;
            const Vector2 c = r.center();
            const Vector2 pivots[4] = {Vector2(c.x, r.yMin()), Vector2(r.xMin(), c.y), Vector2(c.x, r.yMax()),
                                       Vector2(r.xMax(), c.y)};
            // The pivot is the middle of a side and the half turn faces inwards. From the bottom,
            // an amount of 0.25 sweeps 180 to 135 clockwise or 0 to 45 counterclockwise.
            const float clockwiseStart[4] = {180.0f, 90.0f, 0.0f, -90.0f};
            const float start = fillClockwise ? clockwiseStart[o] : clockwiseStart[o] - 180.0f;
            const auto points = Sector(r, pivots[o], start, turn * 180.0f * amount, false);
            painter.FillPolygon(points.data(), static_cast<int>(points.size()), paint.color);
            return;
        }
        case FillMethod::Radial360: {
            const int o = ((fillOrigin % 4) + 4) % 4;
            // With the pivot in the centre, both directions begin at the same angle and only the
            // sign of the sweep differs.
            const float starts[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
            const auto points = Sector(r, r.center(), starts[o], turn * 360.0f * amount, circle);
            painter.FillPolygon(points.data(), static_cast<int>(points.size()), paint.color);
            return;
        }
    }
}

}  // namespace engine
