#pragma once
// DepthBuffer: one depth per pixel of a framebuffer (0 nearest, 1 the far plane), cleared per
// camera viewport; the 3D passes test and write it.
#include <vector>

#include "engine/render/Framebuffer.h"

namespace engine {

class DepthBuffer {
  public:
    void Resize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    PixelRect bounds() const { return {0, 0, width_, height_}; }
    float* row(int y) { return depths_.data() + static_cast<std::size_t>(y) * width_; }
    const float* row(int y) const { return depths_.data() + static_cast<std::size_t>(y) * width_; }
    float At(int x, int y) const { return row(y)[x]; }
    // Sets `area` to the far plane.
    void Clear(const PixelRect& area);

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<float> depths_;
};

}  // namespace engine
