#pragma once
// An RGBA8 pixel buffer with rows from the top, the target of every drawing operation. Colours are
// straight (not premultiplied) alpha, the layout PNG files and SDL's RGBA32 textures share.
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// Half-open pixel rectangle [x0, x1) x [y0, y1), rows counted from the top.
struct PixelRect {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    PixelRect Intersect(const PixelRect& o) const;
};

class Framebuffer {
public:
    Framebuffer() = default;
    Framebuffer(int width, int height);

    void Resize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    PixelRect bounds() const { return {0, 0, width_, height_}; }

    Color32* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const Color32* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    Color32 At(int x, int y) const { return row(y)[x]; }
    const std::vector<Color32>& pixels() const { return pixels_; }

    void Clear(Color32 color);
    void Fill(const PixelRect& area, Color32 color);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color32> pixels_;
};

// Source-over blending of `color` into `dst` with an extra 0..255 coverage.
inline void BlendPixel(Color32& dst, const Color32& color, int coverage) {
    const int a = (color.a * coverage + 127) / 255;
    if (a <= 0) return;
    if (a >= 255) {
        dst = {color.r, color.g, color.b, 255};
        return;
    }
    const int inv = 255 - a;
    if (dst.a == 255) {
        dst.r = static_cast<std::uint8_t>((color.r * a + dst.r * inv + 127) / 255);
        dst.g = static_cast<std::uint8_t>((color.g * a + dst.g * inv + 127) / 255);
        dst.b = static_cast<std::uint8_t>((color.b * a + dst.b * inv + 127) / 255);
        return;
    }
    // Over a translucent pixel (generated textures start clear) the colours mix by their alphas.
    const int da = dst.a * inv / 255;
    const int outA = a + da;
    dst.r = static_cast<std::uint8_t>((color.r * a + dst.r * da) / outA);
    dst.g = static_cast<std::uint8_t>((color.g * a + dst.g * da) / outA);
    dst.b = static_cast<std::uint8_t>((color.b * a + dst.b * da) / outA);
    dst.a = static_cast<std::uint8_t>(outA);
}

}  // namespace engine
