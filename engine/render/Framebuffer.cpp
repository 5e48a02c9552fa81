/*
 * Manages the pixel storage and fills it, clipping rectangles to the buffer.
 */
#include "engine/render/Framebuffer.h"

#include <algorithm>

namespace engine {

PixelRect PixelRect::Intersect(const PixelRect& o) const {
    // Rectangles that do not meet give reversed bounds, such as x0 20 and x1 10, which empty()
    // reports.
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

Framebuffer::Framebuffer(int width, int height) { Resize(width, height); }

void Framebuffer::Resize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    // Old pixels are not kept: the whole buffer becomes opaque black.
    pixels_.assign(static_cast<std::size_t>(width_) * height_, Color32(0, 0, 0, 255));
}

void Framebuffer::Clear(Color32 color) { std::fill(pixels_.begin(), pixels_.end(), color); }

void Framebuffer::Fill(const PixelRect& area, Color32 color) {
    const PixelRect r = area.Intersect(bounds());
    if (r.empty()) return;
    // Overwrites pixels, alpha included, without blending.
    for (int y = r.y0; y < r.y1; ++y) std::fill(row(y) + r.x0, row(y) + r.x1, color);
}

}  // namespace engine
