/*
 * Paints in logical screen units with y up onto a framebuffer whose rows run down, at `scale_`
 * pixels per unit. Shapes are turned into outlines or corners, moved through ToPixel and handed to
 * the raster functions together with the current clip. Text goes through the TextRenderer and
 * camera views back to the Renderer. PushClip and PopClip keep a stack of pixel rectangles and
 * must come in pairs.
 */
#include "engine/render/SoftwarePainter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scalar.h"
#include "engine/render/Raster.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextRenderer.h"

namespace engine {
namespace {

// Keeps NaN and infinity out of the pixel arithmetic, where rounding them to an integer has no
// defined result.
bool Finite(const Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}

// Gives a rect with negative width or height the same area with positive sizes: x 10, width -4
// becomes x 6, width 4.
Rect Normalized(const Rect& r) {
    return Rect::MinMaxRect(std::min(r.xMin(), r.xMax()), std::min(r.yMin(), r.yMax()), std::max(r.xMin(), r.xMax()),
                            std::max(r.yMin(), r.yMax()));
}

}  // namespace

SoftwarePainter::SoftwarePainter(Framebuffer& target, float scale)
    : target_(target), scale_(scale > 0 && std::isfinite(scale) ? scale : 1.0f) {}

// On a target 600 high at scale 2, (10, 20) becomes (20, 560).
Vector2 SoftwarePainter::ToPixel(Vector2 p) const {
    return {p.x * scale_, static_cast<float>(target_.height()) - p.y * scale_};
}

void SoftwarePainter::FillOutline(std::vector<Vector2> points, const Color& color, const FillMask* mask) {
    for (Vector2& p : points) p = ToPixel(p);
    raster::FillPolygon(target_, clip(), points.data(), static_cast<int>(points.size()), Color32(color), mask);
}

void SoftwarePainter::FillRect(const Rect& rect, const Color& color) {
    if (!Finite(rect)) return;
    const Vector2 a = ToPixel(rect.min());
    const Vector2 b = ToPixel(rect.max());
    raster::FillRect(target_, clip(), a.x, b.y, b.x, a.y, Color32(color));
}

void SoftwarePainter::FillRoundedRect(const Rect& rect, float radius, const Color& color) {
    if (!Finite(rect)) return;
    const Rect r = Normalized(rect);
    // The box is built with its pivot at the lower left corner, so adding the rect's position puts
    // it in place. One pixel is `1 / scale_` units, which sets how fine the curves are.
    auto sprite = Sprite::RoundedBox(r.size(), radius, {0, 0}, 1.0f);
    std::vector<Vector2> outline = sprite->Outline(1.0f / scale_);
    for (Vector2& p : outline) p += r.position();
    FillOutline(std::move(outline), color, nullptr);
}

void SoftwarePainter::StrokeRect(const Rect& rect, float thickness, const Color& color) {
    if (!Finite(rect) || !(thickness > 0)) return;
    const Rect r = Normalized(rect);
    // No thicker than half the rect, so opposite bars cannot cross: a 10 by 4 rect with thickness
    // 3 gets 2. The side bars leave out the corners, which would otherwise be blended twice with a
    // translucent colour.
    const float t = std::min({thickness, r.width * 0.5f, r.height * 0.5f});
    FillRect({r.x, r.y, r.width, t}, color);
    FillRect({r.x, r.yMax() - t, r.width, t}, color);
    FillRect({r.x, r.y + t, t, r.height - 2 * t}, color);
    FillRect({r.xMax() - t, r.y + t, t, r.height - 2 * t}, color);
}

void SoftwarePainter::FillCircle(Vector2 center, float radius, const Color& color) {
    if (!(radius > 0) || !std::isfinite(radius)) return;
    const int segments = raster::CircleSegments(radius * scale_);
    std::vector<Vector2> points(static_cast<std::size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        const float t = 2.0f * math::PI * i / segments;
        points[static_cast<std::size_t>(i)] = center + Vector2(std::cos(t), std::sin(t)) * radius;
    }
    FillOutline(std::move(points), color, nullptr);
}

void SoftwarePainter::FillPolygon(const Vector2* points, int count, const Color& color) {
    if (!points || count < 3) return;
    FillOutline(std::vector<Vector2>(points, points + count), color, nullptr);
}

void SoftwarePainter::Line(Vector2 from, Vector2 to, float thickness, const Color& color) {
    raster::StrokeLine(target_, clip(), ToPixel(from), ToPixel(to), thickness * scale_, Color32(color));
}

void SoftwarePainter::DrawSprite(const Sprite& sprite, const Rect& rect, const Color& color, const FillSpec* fill) {
    if (!Finite(rect) || rect.width == 0 || rect.height == 0) return;
    FillMask mask;
    const FillMask* maskPtr = nullptr;
    if (fill) {
        if (fill->amount <= 0.0f) return;
        mask = {*fill, Normalized(rect), scale_, target_.height()};
        maskPtr = &mask;
    }
    if (sprite.hasPixels()) {
        // The unit square maps onto the rect; y flips into pixel rows.
        const Vector2 lo = ToPixel(rect.min());
        const Vector2 hi = ToPixel(rect.max());
        // The rect is not normalized, so a negative width or height mirrors the sprite.
        const Affine2 toPixel{hi.x - lo.x, 0, 0, hi.y - lo.y, lo.x, lo.y};
        const Rect uv = sprite.textureRect();
        raster::FillTexturedQuad(target_, clip(), sprite.texture(), toPixel, uv.position(), uv.size(), color,
                                 maskPtr);
        return;
    }
    // The outline of the sprite stretched from its own box onto the rect.
    const Vector2 size = sprite.size();
    if (size.x <= 0 || size.y <= 0) return;
    // The lower corner relative to the pivot: size 2 with pivot 0.5 gives -1, so outline x from -1
    // to 1 runs over the whole rect.
    const Vector2 origin(-sprite.pivotNormalized().x * size.x, -sprite.pivotNormalized().y * size.y);
    // The axis that needs finer steps decides the outline's detail. A square sprite of size 2 on a
    // 100 by 100 rect at scale 2 gives 2 / 100 / 2 = 0.01 units per pixel.
    const float unitsPerPixel = std::min(size.x / std::fabs(rect.width), size.y / std::fabs(rect.height)) / scale_;
    std::vector<Vector2> outline = sprite.Outline(unitsPerPixel);
    for (Vector2& p : outline) {
        p = Vector2(rect.x + (p.x - origin.x) / size.x * rect.width, rect.y + (p.y - origin.y) / size.y * rect.height);
    }
    FillOutline(std::move(outline), color, maskPtr);
}

void SoftwarePainter::DrawText(std::string_view text, const Rect& rect, const TextStyle& style) {
    if (text.empty() || !Finite(rect) || style.size <= 0) return;
    const Rect r = Normalized(rect);
    // Size and wrap width are both scaled, so the text is laid out at pixel size instead of being
    // stretched: size 12 at scale 1.5 is laid out at 18.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(style.size * scale_)));
    auto& renderer = TextRenderer::Instance();
    const auto layout = renderer.Lay(text, pixelSize, style.style, style.wrap ? r.width * scale_ : 0.0f,
                                     style.lineSpacing);
    const Vector2 topLeft = ToPixel({r.x, r.yMax()});
    const Vector2 bottomRight = ToPixel({r.xMax(), r.y});
    renderer.Draw(target_, clip(), layout, pixelSize, style.style, topLeft.x, topLeft.y, bottomRight.x,
                  bottomRight.y, style.alignment, style.color);
}

// Uses the logical size, not the scaled one, so a layout built on it is the same at each scale.
Vector2 SoftwarePainter::MeasureText(std::string_view text, const TextStyle& style, float maxWidth) {
    if (text.empty() || style.size <= 0) return Vector2::zero;
    const auto layout = TextRenderer::Instance().Lay(text, style.size, style.style, maxWidth, style.lineSpacing);
    return layout.size;
}

void SoftwarePainter::DrawCameraView(const Camera& camera, const Rect& rect) {
    if (!Finite(rect)) return;
    const Rect r = Normalized(rect);
    const Vector2 topLeft = ToPixel({r.x, r.yMax()});
    const Vector2 bottomRight = ToPixel({r.xMax(), r.y});
    const PixelRect area{static_cast<int>(std::lround(topLeft.x)), static_cast<int>(std::lround(topLeft.y)),
                         static_cast<int>(std::lround(bottomRight.x)), static_cast<int>(std::lround(bottomRight.y))};
    Renderer::DrawCameraInto(target_, area.Intersect(clip()), scale_, camera);
}

void SoftwarePainter::PushClip(const Rect& rect) {
    if (!Finite(rect)) {
        // An empty clip is pushed rather than nothing, so the matching PopClip does not remove an
        // outer clip.
        clips_.push_back({0, 0, 0, 0});
        return;
    }
    const Rect r = Normalized(rect);
    const Vector2 topLeft = ToPixel({r.x, r.yMax()});
    const Vector2 bottomRight = ToPixel({r.xMax(), r.y});
    const PixelRect area{static_cast<int>(std::lround(topLeft.x)), static_cast<int>(std::lround(topLeft.y)),
                         static_cast<int>(std::lround(bottomRight.x)), static_cast<int>(std::lround(bottomRight.y))};
    // Cut with the current clip, so a nested clip can only narrow the outer one.
    clips_.push_back(area.Intersect(clip()));
}

void SoftwarePainter::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

}  // namespace engine
