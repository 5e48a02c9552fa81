/*
 * Paints the ball designs in code and keeps them for later calls. Design looks the index up in a
 * static array and has Make paint the sprite at the first request, so later requests share it.
 * Make splits the index into a kind and a variant and walks the sprite's points; Shade gives the
 * brightness of a point inside the ball, and Grey joins it with an alpha that cuts the square
 * picture to a disc.
 */
#include "games/colourgate/menus/CharacterArt.h"

#include <array>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace Lumora::Modules::Orbshift::CharacterArt {

namespace {

constexpr float kPixelsPerUnit = 240;
constexpr int kKinds = 6;

Color Grey(float level, float alpha) {
    return Color(level, level, level, alpha);
}

// The shade of design `kind`/`variant` at (x, y) in units of the radius from the centre.
float Shade(int kind, int variant, float x, float y) {
    const float r = std::sqrt(x * x + y * y);
    const float angle = std::atan2(y, x);
    // Higher variants have more contrast: the dark shade falls from 0.62 at variant 0 to 0.38 at
    // variant 4. The eyes of a face take off another 0.25 and still end above black, at 0.13.
    const float dark = 0.62f - 0.06f * static_cast<float>(variant);
    switch (kind) {
        case 0: {  // Plain, with a rim.
            const float rim = 0.78f + 0.04f * static_cast<float>(variant);
            return r > rim ? dark + 0.12f : 1.0f;
        }
        case 1: {  // Stripes across.
            const float bands = 2.0f + static_cast<float>(variant);
            // Adding 1 moves y from -1..1 to 0..2, so variant 0 with 2 bands per unit gives four
            // stripes over the ball.
            return static_cast<int>(std::floor((y + 1) * bands)) % 2 == 0 ? 1.0f : dark;
        }
        case 2: {  // Rings.
            const float rings = 2.0f + static_cast<float>(variant);
            return static_cast<int>(std::floor(r * rings * 2)) % 2 == 0 ? 1.0f : dark;
        }
        case 3: {  // A star.
            // Variants 0 to 2 have 5, 6 and 7 points; 3 and 4 repeat 5 and 6 points at a slightly
            // smaller size.
            const float points = 5.0f + static_cast<float>(variant % 3);
            // The absolute cosine peaks once per point in a full turn, and the cube narrows the
            // tips. The outline runs between 0.36 and 0.78 of the radius before the variant's
            // scaling.
            const float edge = 0.36f + 0.42f * std::pow(std::fabs(std::cos(angle * points * 0.5f)), 3.0f);
            const bool inside = r < edge * (0.9f - 0.04f * static_cast<float>(variant / 3));
            return inside ? 1.0f : dark;
        }
        case 4: {  // A face.
            const float eyeY = 0.22f + 0.03f * static_cast<float>(variant);
            const float eye = 0.11f + 0.015f * static_cast<float>(variant);
            const float ex = std::fabs(x) - 0.3f;
            if (ex * ex + (y - eyeY) * (y - eyeY) < eye * eye) return dark - 0.25f;
            const bool smile = y < -0.12f && r > 0.42f && r < 0.54f;
            const bool frown = variant == 4 && y < -0.3f && std::fabs(x) < 0.2f;
            if (smile || frown) return dark - 0.2f;
            return 1.0f;
        }
        default: {  // Segments.
            const float segments = 4.0f + 2.0f * static_cast<float>(variant);
            // Maps the angle from -PI..PI to 0..1. The segment count is even in each variant, so
            // light and dark still alternate where the turn closes.
            const float turn = (angle + static_cast<float>(math::PI)) / (2 * static_cast<float>(math::PI));
            return static_cast<int>(std::floor(turn * segments)) % 2 == 0 ? 1.0f : dark;
        }
    }
}

std::shared_ptr<Sprite> Make(int index) {
    // Index 13 gives kind 1 and variant 2, so neighbouring indices differ in kind.
    const int kind = index % kKinds;
    const int variant = index / kKinds;
    const float radius = kBallSize * 0.5f;
    const float pixel = 1.0f / kPixelsPerUnit;
    auto sprite = Sprite::Painted(Vector2(kBallSize, kBallSize), kPixelsPerUnit, Vector2(0.5f, 0.5f),
                                  [kind, variant, radius, pixel](float px, float py) {
                                      const float x = (px - radius) / radius;
                                      const float y = (py - radius) / radius;
                                      const float r = std::sqrt(x * x + y * y);
                                      // A soft edge one pixel wide.
                                      const float alpha =
                                          math::Clamp((1 - r) * radius / pixel + 0.5f, 0.0f, 1.0f);
                                      // Alpha is 0.5 exactly on the rim and reaches 0 half a pixel
                                      // outside it, so the corners need no shade.
                                      if (alpha <= 0) return Color(0, 0, 0, 0);
                                      return Grey(Shade(kind, variant, x, y), alpha);
                                  });
    sprite->name = "Character" + std::to_string(index + 1);
    return sprite;
}

}  // namespace

std::shared_ptr<Sprite> Design(int index) {
    static std::array<std::shared_ptr<Sprite>, kDesignCount> designs;
    // An index out of range gives null, which callers have to expect.
    if (index < 0 || index >= kDesignCount) return nullptr;
    auto& design = designs[static_cast<std::size_t>(index)];
    if (!design) design = Make(index);
    return design;
}

std::vector<std::shared_ptr<Sprite>> Designs() {
    std::vector<std::shared_ptr<Sprite>> all;
    for (int i = 0; i < kDesignCount; ++i) all.push_back(Design(i));
    return all;
}

}  // namespace Lumora::Modules::Orbshift::CharacterArt
