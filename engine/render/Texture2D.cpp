/*
 * Keeps a picture as one row-major pixel array and answers lookups by whole pixel or by texture
 * coordinate. Writes that succeed drop the cached box of visible texels, and the next request for
 * it rescans the pixels. Sampling picks one texel or blends four, sending indices beyond the edges
 * through the wrap mode. Indexing relies on the array holding exactly width times height pixels.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The % operator keeps the sign of its left side, so a negative remainder is shifted up: with n =
// 4, index -1 gives -1 and then 3, the last texel.
int Wrap(int i, int n, TextureWrapMode mode) {
    if (mode == TextureWrapMode::Clamp) return std::clamp(i, 0, n - 1);
    const int m = i % n;
    return m < 0 ? m + n : m;
}

}  // namespace

Texture2D::Texture2D(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)),
      pixels_(static_cast<std::size_t>(width_) * height_, Color32(0, 0, 0, 0)) {}

Color32 Texture2D::GetPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * width_ + x] = Color32(color);
    visible_.reset();
}

void Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
    // A list of the wrong size is logged and leaves the old pixels in place, so the array size
    // keeps matching the dimensions.
    if (pixels.size() != pixels_.size()) {
        Log::Error("Texture2D.SetPixels32: " + std::to_string(pixels.size()) + " pixels for a " +
                   std::to_string(width_) + "x" + std::to_string(height_) + " texture");
        return;
    }
    pixels_ = pixels;
    visible_.reset();
}

Texture2D::TexelBox Texture2D::VisibleTexels() const {
    if (visible_) return *visible_;
    // Starts inside out so the first visible texel sets all four sides: a lone texel at (2, 3)
    // ends as columns [2, 3) and rows [3, 4).
    TexelBox box{width_, height_, 0, 0};
    for (int y = 0; y < height_; ++y) {
        const Color32* row = &pixels_[static_cast<std::size_t>(y) * width_];
        for (int x = 0; x < width_; ++x) {
            if (row[x].a == 0) continue;
            box.x0 = std::min(box.x0, x);
            box.x1 = std::max(box.x1, x + 1);
            box.y0 = std::min(box.y0, y);
            box.y1 = std::max(box.y1, y + 1);
        }
    }
    if (box.x1 <= box.x0) box = TexelBox{};
    visible_ = box;
    return box;
}

Color32 Texture2D::Sample(float u, float v) const {
    if (!std::isfinite(u) || !std::isfinite(v)) return {0, 0, 0, 0};
    // Texel centres lie at half steps, hence the -0.5. With width 4 and u = 0.5, fx is 1.5,
    // halfway between texels 1 and 2; point filtering adds the half back and takes texel 2.
    const float fx = u * width_ - 0.5f;
    const float fy = v * height_ - 0.5f;
    if (filterMode == FilterMode::Point) {
        const int x = Wrap(static_cast<int>(std::floor(fx + 0.5f)), width_, wrapMode);
        const int y = Wrap(static_cast<int>(std::floor(fy + 0.5f)), height_, wrapMode);
        return pixels_[static_cast<std::size_t>(y) * width_ + x];
    }
    const float x0f = std::floor(fx);
    const float y0f = std::floor(fy);
    const float tx = fx - x0f;
    const float ty = fy - y0f;
    const int x0 = static_cast<int>(x0f);
    const int y0 = static_cast<int>(y0f);
    // The four texels; inside the texture no wrapping is needed.
    Color32 taps[4];
    if (x0 >= 0 && y0 >= 0 && x0 + 1 < width_ && y0 + 1 < height_) {
        const Color32* row = &pixels_[static_cast<std::size_t>(y0) * width_ + x0];
        taps[0] = row[0];
        taps[1] = row[1];
        taps[2] = row[width_];
        taps[3] = row[width_ + 1];
    } else {
        for (int k = 0; k < 4; ++k) {
            const int x = Wrap(x0 + (k & 1), width_, wrapMode);
            const int y = Wrap(y0 + (k >> 1), height_, wrapMode);
            taps[k] = pixels_[static_cast<std::size_t>(y) * width_ + x];
        }
    }
    // Four equal texels blend to themselves (most of an enlarged picture).
    if (taps[0] == taps[1] && taps[0] == taps[2] && taps[0] == taps[3])
        return taps[0].a == 0 ? Color32(0, 0, 0, 0) : taps[0];
    // Weighted by alpha, so clear neighbours do not darken an edge.
    float r = 0, g = 0, b = 0, a = 0;
    // Same order as the taps: k & 1 steps right, k >> 1 steps up. Halfway between opaque red and
    // clear texels, the alpha sum is 127.5 and red divides back to 255, giving full red at alpha
    // 128.
    const float weights[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
    for (int k = 0; k < 4; ++k) {
        const Color32 p = taps[k];
        const float wa = weights[k] * p.a;
        r += wa * p.r;
        g += wa * p.g;
        b += wa * p.b;
        a += wa;
    }
    if (a <= 0.0f) return {0, 0, 0, 0};
    auto channel = [](float value) { return static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f)); };
    return {channel(r / a), channel(g / a), channel(b / a), channel(a)};
}

}  // namespace engine
