/*
 * Sizes the depth storage and resets it to the far plane, wholly or within a rectangle.
 */
#include "engine/render/DepthBuffer.h"

#include <algorithm>

namespace engine {

void DepthBuffer::Resize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    depths_.assign(static_cast<std::size_t>(width_) * height_, 1.0f);
}

void DepthBuffer::Clear(const PixelRect& area) {
    const PixelRect r = area.Intersect({0, 0, width_, height_});
    // Areas that miss the buffer must stop here, since their reversed bounds would make std::fill
    // run past the end.
    if (r.empty()) return;
    for (int y = r.y0; y < r.y1; ++y) std::fill(row(y) + r.x0, row(y) + r.x1, 1.0f);
}

}  // namespace engine
