#pragma once
// Rasterising into a framebuffer in pixel space (x right, y down, pixel centres at +0.5): polygons
// with anti-aliased edges, textured quads and coverage bitmaps (text). Every operation is clipped to
// a pixel rectangle and may keep only the share of a shape a fill mask allows.
#include <cstdint>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/Affine2.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture2D.h"

namespace engine {

// Keeps the share of `rect` (logical pixels, y up) that the fill keeps, tested at pixel centres.
struct FillMask {
    FillSpec fill;
    Rect rect;
    // Logical-to-pixel scale and the target's height in pixels, to undo the pixel mapping.
    float scale = 1.0f;
    int targetHeight = 0;
    bool Keep(float px, float py) const;
};

namespace raster {

// A simple polygon (convex or concave), points in order.
void FillPolygon(Framebuffer& target, const PixelRect& clip, const Vector2* points, int count, Color32 color,
                 const FillMask* mask = nullptr);
// An axis-aligned rectangle with exact edge coverage.
void FillRect(Framebuffer& target, const PixelRect& clip, float x0, float y0, float x1, float y1, Color32 color,
              const FillMask* mask = nullptr);
// The unit square of a local space mapped to pixels by `localToPixel`, showing `texture` at
// uv = uvOffset + local * uvScale, tinted. With `tile`, uv repeats inside that part of the texture
// (a sprite of an atlas drawn tiled) whatever the texture's own wrap mode.
void FillTexturedQuad(Framebuffer& target, const PixelRect& clip, const Texture2D& texture,
                      const Affine2& localToPixel, Vector2 uvOffset, Vector2 uvScale, const Color& tint,
                      const FillMask* mask = nullptr, const Rect* tile = nullptr);
// An 8-bit coverage bitmap (text) at pixel (x, y), coloured.
void BlitCoverage(Framebuffer& target, const PixelRect& clip, const std::uint8_t* coverage, int width, int height,
                  int pitch, int x, int y, Color32 color);
// A thick line as a quad, optionally with round ends.
void StrokeLine(Framebuffer& target, const PixelRect& clip, Vector2 from, Vector2 to, float thickness, Color32 color,
                bool roundCaps = false);
// Points of a circle outline with enough segments for its size in pixels.
int CircleSegments(float radiusPixels);

}  // namespace raster
}  // namespace engine
