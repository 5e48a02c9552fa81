/*
 * Turns shapes in pixel space into blended framebuffer pixels. Each fill first cuts its bounds
 * down to the clip and the target, which is what keeps the row indexing in range, then walks the
 * remaining pixels, works out a coverage or a texel, asks the mask if there is one, and hands the
 * result to BlendPixel. Lines become polygons, and polygons that are upright boxes become
 * rectangles. Textured quads work backwards, from each pixel centre to a texture coordinate.
 * Polygon filling keeps its scratch buffers per thread between calls.
 */
#include "engine/render/Raster.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/Scalar.h"

namespace engine {
namespace {

// Sample rows per pixel row in FillPolygon. Coverage is exact along x but is measured down y in
// steps of a quarter, so a higher value smooths near-horizontal edges at a proportional cost.
constexpr int kSubRows = 4;

// Angle of `p` around `centre` in degrees, counter-clockwise from +x, in 0..360.
float AngleDegrees(Vector2 centre, Vector2 p) {
    // atan2 gives -180 to 180, so the negative half is moved up: straight down comes out as -90
    // and becomes 270.
    float a = std::atan2(p.y - centre.y, p.x - centre.x) * math::Rad2Deg;
    if (a < 0) a += 360.0f;
    return a;
}

// Whether `p` lies within the sweep that starts at `startDeg` and runs `sweepDeg` in the direction.
bool InSweep(Vector2 centre, Vector2 p, float startDeg, float sweepDeg, bool clockwise) {
    if (sweepDeg >= 360.0f) return true;
    // Without this an empty sweep would still keep the points lying exactly on the start angle.
    if (sweepDeg <= 0.0f) return false;
    // Measures how far `p` lies past the start in the direction of travel, wrapped to 0..360. With
    // a clockwise sweep of 45 from 90, a point at 60 gives -30, negated to 30, and is inside; a
    // point at 100 gives -10, wrapped to 350, and is outside.
    float rel = AngleDegrees(centre, p) - startDeg;
    if (clockwise) rel = -rel;
    rel = std::fmod(rel, 360.0f);
    if (rel < 0) rel += 360.0f;
    return rel <= sweepDeg;
}

// Scales each channel separately, rounding to nearest. The clamp matters for tints above 1: 200 *
// 1.5 is 300, which is held at 255 because it does not fit a byte.
Color32 Tint(Color32 texel, const Color& tint) {
    auto mul = [](std::uint8_t c, float t) {
        return static_cast<std::uint8_t>(std::clamp(c * t + 0.5f, 0.0f, 255.0f));
    };
    return {mul(texel.r, tint.r), mul(texel.g, tint.g), mul(texel.b, tint.b), mul(texel.a, tint.a)};
}

// Guards the float-to-int casts of the bounds, which are undefined in C++ for NaN and infinity.
bool AllFinite(const Vector2* p, int count) {
    for (int i = 0; i < count; ++i)
        if (!std::isfinite(p[i].x) || !std::isfinite(p[i].y)) return false;
    return true;
}

// True when every edge, the closing one included, keeps x or y constant. The comparison is exact,
// so a box turned even slightly takes the general polygon path.
bool IsAxisAlignedBox(const Vector2* p, int count) {
    if (count != 4) return false;
    for (int i = 0; i < 4; ++i) {
        const Vector2 a = p[i];
        const Vector2 b = p[(i + 1) % 4];
        if (a.x != b.x && a.y != b.y) return false;
    }
    return true;
}

}  // namespace

// Brings the pixel back to logical units with y up, the space `rect` is in, and tests it there. A
// full amount keeps everything before any geometry is looked at, so points outside `rect` pass as
// well.
bool FillMask::Keep(float px, float py) const {
    const Vector2 p(px / scale, (static_cast<float>(targetHeight) - py) / scale);
    const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
    if (amount >= 1.0f) return true;
    const int origin = fill.origin;
    switch (fill.method) {
        case FillMethod::Horizontal:
            // Origin 1 fills from the right and other values from the left. For a rect at x 10,
            // width 100, amount 0.25, the left fill keeps x up to 35 and the right fill keeps x
            // from 85.
            return origin == 1 ? p.x >= rect.xMax() - amount * rect.width : p.x <= rect.x + amount * rect.width;
        case FillMethod::Vertical:
            return origin == 1 ? p.y >= rect.yMax() - amount * rect.height : p.y <= rect.y + amount * rect.height;
        case FillMethod::Radial90: {
            // Corners from the bottom left, clockwise: the sweep's centre and the quadrant's bisector.
            static constexpr float kBisector[4] = {45.0f, 315.0f, 225.0f, 135.0f};
            const Vector2 corners[4] = {{rect.xMin(), rect.yMin()}, {rect.xMin(), rect.yMax()},
                                        {rect.xMax(), rect.yMax()}, {rect.xMax(), rect.yMin()}};
            const int o = std::clamp(origin, 0, 3);
            // The sweep starts on one side of the quadrant and ends on the other. At the bottom
            // left, clockwise runs from 45 + 45 = 90 (up) down to 0 (right), and counter-clockwise
            // from 0 up to 90.
            const float start = kBisector[o] + (fill.clockwise ? 45.0f : -45.0f);
            return InSweep(corners[o], p, start, 90.0f * amount, fill.clockwise);
        }
        case FillMethod::Radial180: {
            // Edges bottom, left, top, right: the sweep's centre is the edge's middle.
            static constexpr float kInward[4] = {90.0f, 0.0f, 270.0f, 180.0f};
            const Vector2 mids[4] = {{rect.center().x, rect.yMin()}, {rect.xMin(), rect.center().y},
                                     {rect.center().x, rect.yMax()}, {rect.xMax(), rect.center().y}};
            const int o = std::clamp(origin, 0, 3);
            // Starting a quarter turn off the inward direction makes the half circle cover the
            // rect's side of the edge: from the bottom edge, clockwise runs from 180 through 90 to
            // 0.
            const float start = kInward[o] + (fill.clockwise ? 90.0f : -90.0f);
            return InSweep(mids[o], p, start, 180.0f * amount, fill.clockwise);
        }
        case FillMethod::Radial360: {
            // Start angles for the bottom, right, top and left, in that order, which differs from
            // the edge order of Radial180.
            static constexpr float kStart[4] = {270.0f, 0.0f, 90.0f, 180.0f};
            return InSweep(rect.center(), p, kStart[std::clamp(origin, 0, 3)], 360.0f * amount, fill.clockwise);
        }
    }
    return true;
}

namespace raster {

int CircleSegments(float radiusPixels) {
    // A radius of 10 gives 9 + 12 = 21 segments. The bounds keep tiny circles round and stop huge
    // ones from growing the outline past 128 points.
    return std::clamp(static_cast<int>(radiusPixels * 0.9f) + 12, 12, 128);
}

void FillRect(Framebuffer& target, const PixelRect& clip, float x0, float y0, float x1, float y1, Color32 color,
              const FillMask* mask) {
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) return;
    // Corners may come in either order; the coverage sums below need the lower value first.
    if (x1 < x0) std::swap(x0, x1);
    if (y1 < y0) std::swap(y0, y1);
    const PixelRect area = PixelRect{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
                                     static_cast<int>(std::ceil(x1)), static_cast<int>(std::ceil(y1))}
                               .Intersect(clip)
                               .Intersect(target.bounds());
    if (area.empty() || color.a == 0) return;
    for (int y = area.y0; y < area.y1; ++y) {
        // Height of the part of this pixel row inside the rectangle, multiplied by the matching
        // width below. With x from 2.25 to 4.5, columns 2, 3 and 4 get widths 0.75, 1 and 0.5, so
        // a corner pixel gets the product of two partial sides.
        const float cy = std::min(y1, y + 1.0f) - std::max(y0, static_cast<float>(y));
        if (cy <= 0) continue;
        Color32* row = target.row(y);
        for (int x = area.x0; x < area.x1; ++x) {
            const float cx = std::min(x1, x + 1.0f) - std::max(x0, static_cast<float>(x));
            if (cx <= 0) continue;
            if (mask && !mask->Keep(x + 0.5f, y + 0.5f)) continue;
            BlendPixel(row[x], color, static_cast<int>(cx * cy * 255.0f + 0.5f));
        }
    }
}

void FillPolygon(Framebuffer& target, const PixelRect& clip, const Vector2* points, int count, Color32 color,
                 const FillMask* mask) {
    if (count < 3 || color.a == 0 || !AllFinite(points, count)) return;
    // Upright boxes go to FillRect, whose coverage is exact in both directions instead of sampled
    // in y.
    if (IsAxisAlignedBox(points, count)) {
        const float x0 = std::min({points[0].x, points[1].x, points[2].x, points[3].x});
        const float x1 = std::max({points[0].x, points[1].x, points[2].x, points[3].x});
        const float y0 = std::min({points[0].y, points[1].y, points[2].y, points[3].y});
        const float y1 = std::max({points[0].y, points[1].y, points[2].y, points[3].y});
        FillRect(target, clip, x0, y0, x1, y1, color, mask);
        return;
    }
    float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (int i = 1; i < count; ++i) {
        minX = std::min(minX, points[i].x);
        maxX = std::max(maxX, points[i].x);
        minY = std::min(minY, points[i].y);
        maxY = std::max(maxY, points[i].y);
    }
    if (!std::isfinite(minX) || !std::isfinite(maxX) || !std::isfinite(minY) || !std::isfinite(maxY)) return;
    const PixelRect area = PixelRect{static_cast<int>(std::floor(minX)), static_cast<int>(std::floor(minY)),
                                     static_cast<int>(std::ceil(maxX)) + 1, static_cast<int>(std::ceil(maxY)) + 1}
                               .Intersect(clip)
                               .Intersect(target.bounds());
    if (area.empty()) return;

    // Kept between calls to avoid allocating for each polygon. `cover` holds one sum per column of
    // the area and must be all zero at the start of every row.
    thread_local std::vector<float> cover;
    thread_local std::vector<float> crossings;
    const int width = area.x1 - area.x0;
    cover.assign(static_cast<std::size_t>(width) + 1, 0.0f);
    const float left = static_cast<float>(area.x0);
    const float right = static_cast<float>(area.x1);

    for (int y = area.y0; y < area.y1; ++y) {
        int touchedMin = width;
        int touchedMax = -1;
        for (int s = 0; s < kSubRows; ++s) {
            // Sample rows sit at 0.125, 0.375, 0.625 and 0.875 of the pixel, centred in their
            // quarters.
            const float sy = y + (s + 0.5f) / kSubRows;
            crossings.clear();
            for (int i = 0; i < count; ++i) {
                const Vector2 a = points[i];
                const Vector2 b = points[(i + 1) % count];
                // Each edge includes its upper end and excludes its lower one, so an outline
                // passing through a vertex is counted once there and the crossings stay paired.
                // Horizontal edges never match, which also keeps the division below from being by
                // zero.
                if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy))
                    crossings.push_back(a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y));
            }
            // Crossings arrive in outline order; sorted, each consecutive pair bounds a stretch
            // inside the shape, so a concave outline can give several spans.
            std::sort(crossings.begin(), crossings.end());
            for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
                // Clamping, not skipping, keeps the visible part of a span that begins left of the
                // area or ends right of it.
                const float xa = std::clamp(crossings[k], left, right) - left;
                const float xb = std::clamp(crossings[k + 1], left, right) - left;
                if (xb <= xa) continue;
                const int ia = static_cast<int>(xa);
                const int ib = std::min(static_cast<int>(xb), width);
                touchedMin = std::min(touchedMin, ia);
                touchedMax = std::max(touchedMax, std::min(ib, width - 1));
                if (ia == ib) {
                    cover[ia] += xb - xa;
                    continue;
                }
                // Adds the exact width covered in each column. A span from 1.25 to 3.5 adds 0.75
                // to column 1, 1 to column 2 and 0.5 to column 3; one sample row alone then counts
                // for a quarter of that.
                cover[ia] += (ia + 1) - xa;
                for (int c = ia + 1; c < ib; ++c) cover[c] += 1.0f;
                // A span reaching the right border has `ib` equal to `width`, and no column is
                // left to take a remainder.
                if (ib < width) cover[ib] += xb - ib;
            }
        }
        if (touchedMax < touchedMin) continue;
        Color32* row = target.row(y);
        for (int c = touchedMin; c <= touchedMax; ++c) {
            const float amount = std::min(1.0f, cover[c] / kSubRows);
            // Resets the column for the next row before any `continue` can skip it. The touched
            // range spans every column written above, so nothing is carried over.
            cover[c] = 0.0f;
            if (amount <= 0.0f) continue;
            const int x = area.x0 + c;
            if (mask && !mask->Keep(x + 0.5f, y + 0.5f)) continue;
            BlendPixel(row[x], color, static_cast<int>(amount * 255.0f + 0.5f));
        }
    }
}

namespace {

// The pixels touched by the quad that `localToPixel` makes of the local rectangle [x0, x1] x [y0, y1];
// empty when its corners are not finite.
PixelRect QuadPixels(const Affine2& localToPixel, float x0, float y0, float x1, float y1) {
    const Vector2 corners[4] = {localToPixel.Apply({x0, y0}), localToPixel.Apply({x1, y0}),
                                localToPixel.Apply({x1, y1}), localToPixel.Apply({x0, y1})};
    if (!AllFinite(corners, 4)) return {0, 0, 0, 0};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vector2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return PixelRect{static_cast<int>(std::floor(minX)), static_cast<int>(std::floor(minY)),
                     static_cast<int>(std::ceil(maxX)), static_cast<int>(std::ceil(maxY))};
}

// The target pixels where a quad can show a texel that is not clear: the visible texels grown by one
// on each side (a bilinear tap reaches one texel out), taken into the quad's local square and onto
// the target. Only for clamped textures drawn once across the quad, where that mapping holds.
PixelRect VisibleArea(const Texture2D& texture, const Affine2& localToPixel, Vector2 uvOffset,
                      Vector2 uvScale, const PixelRect& whole) {
    const Texture2D::TexelBox box = texture.VisibleTexels();
    if (box.x1 <= box.x0 || box.y1 <= box.y0) return {0, 0, 0, 0};
    // With no scale along an axis the mapping cannot be inverted, so nothing is trimmed.
    if (uvScale.x == 0.0f || uvScale.y == 0.0f) return whole;
    const auto localRange = [](float from, float to, float offset, float scale) {
        float a = (from - offset) / scale;
        float b = (to - offset) / scale;
        // A negative scale mirrors the texture and swaps the ends of the range.
        if (a > b) std::swap(a, b);
        return std::pair{std::clamp(a, 0.0f, 1.0f), std::clamp(b, 0.0f, 1.0f)};
    };
    const float w = static_cast<float>(texture.width());
    const float h = static_cast<float>(texture.height());
    // For a 64-wide texture visible in columns 16 to 32, with offset 0 and scale 1, the range is
    // 15/64 to 33/64, about 0.23 to 0.52 of the quad.
    const auto [x0, x1] = localRange((box.x0 - 1) / w, (box.x1 + 1) / w, uvOffset.x, uvScale.x);
    const auto [y0, y1] = localRange((box.y0 - 1) / h, (box.y1 + 1) / h, uvOffset.y, uvScale.y);
    return whole.Intersect(QuadPixels(localToPixel, x0, y0, x1, y1));
}

}  // namespace

void FillTexturedQuad(Framebuffer& target, const PixelRect& clip, const Texture2D& texture,
                      const Affine2& localToPixel, Vector2 uvOffset, Vector2 uvScale, const Color& tint,
                      const FillMask* mask, const Rect* tile) {
    // A quad squashed to a line or point has no area, and its transform has no usable inverse.
    if (std::fabs(localToPixel.determinant()) < 1e-9f) return;
    PixelRect area = QuadPixels(localToPixel, 0, 0, 1, 1).Intersect(clip).Intersect(target.bounds());
    if (!tile && texture.wrapMode == TextureWrapMode::Clamp)
        area = VisibleArea(texture, localToPixel, uvOffset, uvScale, area);
    if (area.empty()) return;
    const Affine2 toLocal = localToPixel.inverse();
    // A white tint leaves every texel as it is.
    const bool tinted = tint.r != 1.0f || tint.g != 1.0f || tint.b != 1.0f || tint.a != 1.0f;
    for (int y = area.y0; y < area.y1; ++y) {
        Color32* row = target.row(y);
        for (int x = area.x0; x < area.x1; ++x) {
            const Vector2 local = toLocal.Apply({x + 0.5f, y + 0.5f});
            // The upper bounds are exclusive, so a pixel centre on an edge shared by two adjoining
            // quads is meant for one of them.
            if (local.x < 0 || local.x >= 1 || local.y < 0 || local.y >= 1) continue;
            if (mask && !mask->Keep(x + 0.5f, y + 0.5f)) continue;
            float u = uvOffset.x + local.x * uvScale.x;
            float v = uvOffset.y + local.y * uvScale.y;
            if (tile) {
                // Subtracting the floor leaves a fraction of 0 to 1 for negative values too: -0.25
                // becomes 0.75. With a tile at 0.5 of width 0.25, u = 2.5 lands at 0.5 + 0.5 *
                // 0.25 = 0.625.
                u = tile->x + (u - std::floor(u)) * tile->width;
                v = tile->y + (v - std::floor(v)) * tile->height;
            }
            const Color32 texel = texture.Sample(u, v);
            if (texel.a == 0) continue;
            // Coverage is full, so the quad's outline gets no smoothing here; soft edges come from
            // the texture's own alpha.
            BlendPixel(row[x], tinted ? Tint(texel, tint) : texel, 255);
        }
    }
}

void BlitCoverage(Framebuffer& target, const PixelRect& clip, const std::uint8_t* coverage, int width, int height,
                  int pitch, int x, int y, Color32 color) {
    const PixelRect area = PixelRect{x, y, x + width, y + height}.Intersect(clip).Intersect(target.bounds());
    if (area.empty() || color.a == 0) return;
    for (int py = area.y0; py < area.y1; ++py) {
        // Rows and columns are counted from the bitmap's own corner, so a clipped start skips into
        // it: placed at y = -3, target row 0 reads bitmap row 3. `pitch` is the step between rows
        // and can differ from `width`.
        const std::uint8_t* src = coverage + static_cast<std::size_t>(py - y) * pitch;
        Color32* row = target.row(py);
        for (int px = area.x0; px < area.x1; ++px) {
            const int c = src[px - x];
            if (c) BlendPixel(row[px], color, c);
        }
    }
}

void StrokeLine(Framebuffer& target, const PixelRect& clip, Vector2 from, Vector2 to, float thickness, Color32 color,
                bool roundCaps) {
    const Vector2 d = to - from;
    const float length = d.magnitude();
    const float half = std::max(thickness, 0.0f) * 0.5f;
    if (half <= 0.0f) return;
    // Too short a line has no direction to divide by; with round caps it still shows as a dot.
    if (length > 1e-6f) {
        // Perpendicular to the line, half the thickness long. From (0, 0) to (10, 0) at thickness
        // 4 it is (0, 2), giving a quad from y -2 to 2.
        const Vector2 n = Vector2(-d.y, d.x) * (half / length);
        const Vector2 quad[4] = {from + n, to + n, to - n, from - n};
        FillPolygon(target, clip, quad, 4, color);
    }
    if (!roundCaps) return;
    const int segments = CircleSegments(half);
    std::vector<Vector2> circle(static_cast<std::size_t>(segments));
    // One buffer serves both ends, as each circle is filled before the next overwrites it.
    for (const Vector2 centre : {from, to}) {
        for (int i = 0; i < segments; ++i) {
            const float t = 2.0f * math::PI * i / segments;
            circle[static_cast<std::size_t>(i)] = centre + Vector2(std::cos(t), std::sin(t)) * half;
        }
        FillPolygon(target, clip, circle.data(), segments, color);
    }
}

}  // namespace raster
}  // namespace engine
