#pragma once
// A picture in memory: RGBA8 pixels with rows from the bottom (as sprites and UVs count them), and
// how it repeats and filters when drawn.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

enum class TextureWrapMode { Repeat, Clamp };
enum class FilterMode { Point, Bilinear };

class Texture2D {
public:
    // A clear texture of the given size (at least 1x1).
    Texture2D(int width, int height);

    std::string name;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;
    FilterMode filterMode = FilterMode::Bilinear;

    int width() const { return width_; }
    int height() const { return height_; }
    // Pixel (x, y) with y counted from the bottom row; out-of-range reads give clear.
    Color32 GetPixel32(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    void SetPixels32(const std::vector<Color32>& pixels);
    const std::vector<Color32>& pixels() const { return pixels_; }

    // Colour at texture coordinate (u, v) in 0..1 (wrapping or clamping as set), straight alpha.
    Color32 Sample(float u, float v) const;

    // The texels that are not fully clear, as columns [x0, x1) and rows [y0, y1); all zero when every
    // texel is clear. Found once and kept until the pixels change (drawing skips the clear rest).
    struct TexelBox {
        int x0 = 0;
        int y0 = 0;
        int x1 = 0;
        int y1 = 0;
    };
    TexelBox VisibleTexels() const;

  private:
    int width_;
    int height_;
    std::vector<Color32> pixels_;
    mutable std::optional<TexelBox> visible_;
};

}  // namespace engine
