/*
 * Builds sprites and turns them into outlines or pixels. The factories go through Make, which
 * cleans up size and density, and then add what their shape needs: a corner radius, polygon
 * points, or a texture with its region. Outline computes a shape's edge afresh for a requested box
 * and level of detail, so generated shapes have no fixed resolution. When pixels are asked for,
 * texture() draws that outline into a bitmap once and keeps it in the sprite, where all holders of
 * the sprite share it.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Scalar.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/Raster.h"

namespace engine {
namespace {

// Generated textures are capped so that a huge sprite cannot take gigabytes.
constexpr int kMaxGeneratedTexture = 1024;

// The negated comparison also catches NaN, which compares false with everything; infinity passes
// it and needs the second test. Create divides by the result, so it must be positive and finite.
float SafeDensity(float pixelsPerUnit) {
    if (!(pixelsPerUnit > 0.0f) || !std::isfinite(pixelsPerUnit)) {
        Log::Warning("Sprite: pixels per unit must be positive; using 100");
        return Sprite::kDefaultPixelsPerUnit;
    }
    return pixelsPerUnit;
}

// Each axis is fixed on its own: a negative length loses its sign and a non-finite one becomes 0,
// so (-2, NaN) gives (2, 0).
Vector2 SafeSize(Vector2 size) {
    auto fix = [](float v) { return std::isfinite(v) ? std::fabs(v) : 0.0f; };
    return {fix(size.x), fix(size.y)};
}

// Adds segments + 1 points, both ends included, with angles running counter-clockwise from the x
// axis. `segments` must be above 0, as it is a divisor.
void AddArc(std::vector<Vector2>& out, Vector2 centre, float radius, float fromDeg, float toDeg, int segments) {
    for (int i = 0; i <= segments; ++i) {
        const float t = (fromDeg + (toDeg - fromDeg) * i / segments) * math::Deg2Rad;
        out.emplace_back(centre.x + std::cos(t) * radius, centre.y + std::sin(t) * radius);
    }
}

// Rounded box outline counter-clockwise, corners from the lower left of (0,0)-(w,h).
std::vector<Vector2> RoundedOutline(float w, float h, float radius, float unitsPerPixel) {
    // Half the shorter side is the largest radius at which neighbouring corners don't overlap.
    const float r = std::clamp(radius, 0.0f, std::min(w, h) * 0.5f);
    if (r <= 0.0f) return {{0, 0}, {w, 0}, {w, h}, {0, h}};
    // Each corner is a quarter circle, so it gets a quarter of the full circle's segments. The
    // radius is converted to pixels first: 2 units at 0.01 units per pixel ask for the detail of a
    // 200 pixel radius.
    const int segments = std::max(3, raster::CircleSegments(r / std::max(unitsPerPixel, 1e-6f)) / 4);
    std::vector<Vector2> out;
    // Each arc ends where a straight side begins, and the next arc's first point closes that side,
    // so the order of the four calls matters.
    AddArc(out, {r, r}, r, 180, 270, segments);
    AddArc(out, {w - r, r}, r, 270, 360, segments);
    AddArc(out, {w - r, h - r}, r, 0, 90, segments);
    AddArc(out, {r, h - r}, r, 90, 180, segments);
    return out;
}

}  // namespace

// Plain new is used because the constructor is private and std::make_shared could not call it.
std::shared_ptr<Sprite> Sprite::Make(SpriteShape shape, Vector2 size, Vector2 pivot, float pixelsPerUnit) {
    auto sprite = std::shared_ptr<Sprite>(new Sprite());
    sprite->shape_ = shape;
    sprite->size_ = SafeSize(size);
    sprite->pivotNormalized_ = pivot;
    sprite->pixelsPerUnit_ = SafeDensity(pixelsPerUnit);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Box(Vector2 size, Vector2 pivot, float pixelsPerUnit) {
    return Make(SpriteShape::Box, size, pivot, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::Circle(Vector2 size, Vector2 pivot, float pixelsPerUnit) {
    return Make(SpriteShape::Circle, size, pivot, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::RoundedBox(Vector2 size, float cornerRadius, Vector2 pivot, float pixelsPerUnit) {
    auto sprite = Make(SpriteShape::RoundedBox, size, pivot, pixelsPerUnit);
    // Only the lower limit is applied here. The upper one depends on the box being drawn, so
    // RoundedOutline applies it.
    sprite->cornerRadius_ = std::isfinite(cornerRadius) ? std::max(0.0f, cornerRadius) : 0.0f;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Triangle(Vector2 size, Vector2 pivot, float pixelsPerUnit) {
    return Make(SpriteShape::Triangle, size, pivot, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::Capsule(Vector2 size, Vector2 pivot, float pixelsPerUnit) {
    return Make(SpriteShape::Capsule, size, pivot, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::Polygon(std::vector<Vector2> points, float pixelsPerUnit) {
    if (points.size() < 3) {
        Log::Warning("Sprite.Polygon needs at least 3 points; making a unit box");
        return Box({1, 1});
    }
    Vector2 lo = points[0], hi = points[0];
    for (const Vector2& p : points) {
        lo = Vector2::Min(lo, p);
        hi = Vector2::Max(hi, p);
    }
    const Vector2 size = hi - lo;
    // Places the pivot where the caller's (0, 0) lies within the bounding box: x from -1 to 3
    // gives size 4 and pivot 0.25. An axis without extent takes 0.5 instead of dividing by zero.
    const Vector2 pivot(size.x > 0 ? -lo.x / size.x : 0.5f, size.y > 0 ? -lo.y / size.y : 0.5f);
    auto sprite = Make(SpriteShape::Polygon, size, pivot, pixelsPerUnit);
    // Outline later adds -pivot * size, which undoes this shift at the sprite's own size: 3 is
    // stored as 4, and 4 - 0.25 * 4 is 3 again.
    for (Vector2& p : points) p -= lo;
    sprite->points_ = std::move(points);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    if (!texture) {
        Log::Error("Sprite.Create: no texture; making a unit box");
        return Box({1, 1});
    }
    // Checked before the division below; a 64 pixel wide rect at 32 pixels per unit becomes 2
    // units wide.
    const float density = SafeDensity(pixelsPerUnit);
    auto sprite = Make(SpriteShape::Texture, {rect.width / density, rect.height / density}, pivot, density);
    const float tw = static_cast<float>(texture->width());
    const float th = static_cast<float>(texture->height());
    // Pixels to 0..1: in a texture 128 wide, a rect at x 32 with width 64 gives 0.25 and 0.5.
    sprite->uvRect_ = {rect.x / tw, rect.y / th, rect.width / tw, rect.height / th};
    // Must come before the move below, which leaves `texture` empty.
    sprite->name = texture->name;
    sprite->texture_ = std::move(texture);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromPixels(int width, int height, const std::vector<Color32>& pixels,
                                           float pixelsPerUnit, Vector2 pivot) {
    auto texture = std::make_shared<Texture2D>(width, height);
    texture->SetPixels32(pixels);
    // Read into locals first, because the order in which the call's arguments are evaluated, the
    // move among them, is not fixed.
    const float w = static_cast<float>(texture->width());
    const float h = static_cast<float>(texture->height());
    return Create(std::move(texture), Rect(0, 0, w, h), pivot, pixelsPerUnit);
}

Rect Sprite::rect() const {
    // The shape is tested as well because a generated sprite also has texture_ set once texture()
    // has run, and its rect must still come from size and density.
    if (shape_ == SpriteShape::Texture && texture_)
        return {uvRect_.x * texture_->width(), uvRect_.y * texture_->height(), uvRect_.width * texture_->width(),
                uvRect_.height * texture_->height()};
    return {0, 0, size_.x * pixelsPerUnit_, size_.y * pixelsPerUnit_};
}

Bounds Sprite::bounds() const {
    // The box's centre as seen from the pivot: pivot (0, 0) and size (2, 2) give (1, 1).
    const Vector2 centre((0.5f - pivotNormalized_.x) * size_.x, (0.5f - pivotNormalized_.y) * size_.y);
    return Bounds(Vector3(centre.x, centre.y, 0), Vector3(size_.x, size_.y, 0));
}

// Each shape is laid out with its lower left corner at (0, 0), then moved so that the pivot is at
// the origin. The pivot is a fraction, so it moves with `boxSize`, while a rounded box keeps its
// corner radius when stretched.
std::vector<Vector2> Sprite::Outline(Vector2 boxSize, float unitsPerPixel) const {
    const float w = boxSize.x;
    const float h = boxSize.y;
    const Vector2 origin(-pivotNormalized_.x * w, -pivotNormalized_.y * h);
    std::vector<Vector2> out;
    switch (shape_) {
        case SpriteShape::Box:
        case SpriteShape::Texture:
            out = {{0, 0}, {w, 0}, {w, h}, {0, h}};
            break;
        case SpriteShape::Circle: {
            // The longer axis sets the segment count, so a flat ellipse stays smooth along its
            // wide side.
            const float radius = std::max(w, h) * 0.5f;
            const int segments = raster::CircleSegments(radius / std::max(unitsPerPixel, 1e-6f));
            for (int i = 0; i < segments; ++i) {
                const float t = 2.0f * math::PI * i / segments;
                out.emplace_back(w * 0.5f * (1 + std::cos(t)), h * 0.5f * (1 + std::sin(t)));
            }
            break;
        }
        case SpriteShape::RoundedBox:
            out = RoundedOutline(w, h, cornerRadius_, unitsPerPixel);
            break;
        case SpriteShape::Capsule:
            out = RoundedOutline(w, h, std::min(w, h) * 0.5f, unitsPerPixel);
            break;
        case SpriteShape::Triangle:
            out = {{0, 0}, {w, 0}, {w * 0.5f, h}};
            break;
        case SpriteShape::Polygon: {
            // Stretches the stored points from the sprite's own size to the box; an axis of size 0
            // is left unscaled.
            const float sx = size_.x > 0 ? w / size_.x : 1.0f;
            const float sy = size_.y > 0 ? h / size_.y : 1.0f;
            for (const Vector2& p : points_) out.emplace_back(p.x * sx, p.y * sy);
            break;
        }
    }
    for (Vector2& p : out) p += origin;
    return out;
}

const Texture2D& Sprite::texture() const {
    if (texture_) return *texture_;
    // Rounds up so that a partly covered pixel gets room. Each axis is capped on its own: 20 units
    // at 100 per unit would be 2000 pixels and become 1024.
    const int w = std::clamp(static_cast<int>(std::ceil(size_.x * pixelsPerUnit_)), 1, kMaxGeneratedTexture);
    const int h = std::clamp(static_cast<int>(std::ceil(size_.y * pixelsPerUnit_)), 1, kMaxGeneratedTexture);
    Framebuffer canvas(w, h);
    canvas.Clear({255, 255, 255, 0});
    // The scale really used after rounding and capping, 1024 / 20 = 51.2 in that case, so the
    // shape still fills the canvas.
    const float sx = size_.x > 0 ? w / size_.x : 1.0f;
    const float sy = size_.y > 0 ? h / size_.y : 1.0f;
    std::vector<Vector2> outline = Outline(1.0f / std::max(sx, sy));
    // Local units (pivot at the origin) to canvas pixels, rows from the top.
    for (Vector2& p : outline) {
        // Adding pivot * size takes out the offset that Outline put in; subtracting from h turns
        // y-up into the canvas's y-down.
        p = Vector2((p.x + pivotNormalized_.x * size_.x) * sx, h - (p.y + pivotNormalized_.y * size_.y) * sy);
    }
    raster::FillPolygon(canvas, canvas.bounds(), outline.data(), static_cast<int>(outline.size()),
                        Color32(255, 255, 255, 255));
    auto texture = std::make_shared<Texture2D>(w, h);
    std::vector<Color32> pixels(static_cast<std::size_t>(w) * h);
    // Flips the rows back, since texture rows start at the bottom and canvas rows at the top.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixels[static_cast<std::size_t>(y) * w + x] = canvas.At(x, h - 1 - y);
    texture->SetPixels32(pixels);
    texture->name = name;
    texture_ = std::move(texture);
    return *texture_;
}

std::shared_ptr<Sprite> Sprite::Painted(Vector2 size, float pixelsPerUnit, Vector2 pivot,
                                        const std::function<Color(float, float)>& paint) {
    // Fractions of a pixel are cut off, and the final size follows from the pixels: 2.5 units at 1
    // pixel per unit become 2 pixels, so a sprite 2 units wide.
    const int w = std::max(1, static_cast<int>(size.x * pixelsPerUnit));
    const int h = std::max(1, static_cast<int>(size.y * pixelsPerUnit));
    std::vector<Color32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] =
                Color32(paint((static_cast<float>(x) + 0.5f) / pixelsPerUnit,
                              (static_cast<float>(y) + 0.5f) / pixelsPerUnit));
    return FromPixels(w, h, pixels, pixelsPerUnit, pivot);
}

}  // namespace engine
