/*
 * Draws the game's pictures from formulas instead of image files. Each public function hands
 * Sprite::Painted a size and a function that answers the color at a point, with x running right
 * and y running up from the lower left corner in the same units as the size. Inside these
 * functions the first matching return wins, so details are tested before the surface they lie on.
 * Points outside the shape answer kClear, and the small shape tests at the top are shared by
 * nearly all the pictures.
 */
#include "games/platformer/TandemtrekArt.h"

#include <algorithm>
#include <cmath>

namespace Tandemtrek::Art {
namespace {

using engine::Color;
using engine::Vector2;

constexpr Color kClear{0, 0, 0, 0};

bool InCircle(float x, float y, float cx, float cy, float r) {
    // Comparing squared distances needs no square root; the rim itself counts as inside.
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

// Inside the triangle with corners a, b, c.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    // The sign tells on which side of the line from p2 to p3 the point p1 lies; zero means on the
    // line.
    const auto side = [](Vector2 p1, Vector2 p2, Vector2 p3) {
        return (p1.x - p3.x) * (p2.y - p3.y) - (p2.x - p3.x) * (p1.y - p3.y);
    };
    const float d1 = side(p, a, b);
    const float d2 = side(p, b, c);
    const float d3 = side(p, c, a);
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    // Inside, all three signs agree, whichever way round the corners are listed. Zero counts as
    // neither sign, so points on an edge belong to the triangle.
    return !(negative && positive);
}

bool InBox(float x, float y, float x0, float y0, float x1, float y1) {
    return x >= x0 && x <= x1 && y >= y0 && y <= y1;
}

}  // namespace

std::shared_ptr<engine::Sprite> GroundBlock(int width, int height) {
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    return engine::Sprite::Painted({w, h}, 32, {0.5f, 0.5f}, [h](float x, float y) {
        // The grass is measured from the top, so it keeps its thickness at any height: in a block
        // 2 high, y 1.9 is depth 0.1 and falls in the striped band.
        const float depth = h - y;
        if (depth < 0.08f) return Color(0.36f, 0.68f, 0.25f, 1);
        // Stripes repeat every 0.25 units, each shade 0.125 wide.
        if (depth < 0.22f)
            return std::fmod(x * 4.0f, 1.0f) < 0.5f ? Color(0.45f, 0.78f, 0.30f, 1)
                                                    : Color(0.40f, 0.73f, 0.27f, 1);
        // The earth pattern repeats in every unit square counted from the lower left corner, with
        // a dark joint along its left and bottom edges.
        const float fx = std::fmod(x, 1.0f);
        const float fy = std::fmod(y, 1.0f);
        if (fx < 0.04f || fy < 0.04f) return Color(0.48f, 0.33f, 0.22f, 1);
        const bool pebble = InCircle(fx, fy, 0.3f, 0.55f, 0.07f) || InCircle(fx, fy, 0.72f, 0.28f, 0.05f);
        return pebble ? Color(0.66f, 0.50f, 0.36f, 1) : Color(0.60f, 0.43f, 0.29f, 1);
    });
}

std::shared_ptr<engine::Sprite> Spikes(int count) {
    // Each spike is 0.5 wide, so three spikes make a sprite 1.5 wide.
    const float w = 0.5f * static_cast<float>(count);
    return engine::Sprite::Painted({w, 0.6f}, 48, {0.5f, 0.0f}, [](float x, float y) {
        const float fx = std::fmod(x, 0.5f);
        // Half the spike's width shrinks from 0.25 at the base to 0 at the tip; at y 0.3 it is
        // 0.125, which fills fx 0.125 to 0.375.
        const float half = 0.25f * (1.0f - y / 0.6f);
        if (std::fabs(fx - 0.25f) > half) return kClear;
        return fx < 0.25f ? Color(0.85f, 0.87f, 0.92f, 1) : Color(0.58f, 0.60f, 0.68f, 1);
    });
}

std::shared_ptr<engine::Sprite> Key() {
    return engine::Sprite::Painted({0.7f, 0.36f}, 64, {0.5f, 0.5f}, [](float x, float y) {
        // The smaller circle cuts the hole out of the bow.
        const bool ring = InCircle(x, y, 0.17f, 0.18f, 0.16f) && !InCircle(x, y, 0.17f, 0.18f, 0.07f);
        const bool shaft = InBox(x, y, 0.3f, 0.14f, 0.68f, 0.22f);
        const bool teeth = InBox(x, y, 0.5f, 0.04f, 0.56f, 0.14f) || InBox(x, y, 0.61f, 0.06f, 0.67f, 0.14f);
        if (!ring && !shaft && !teeth) return kClear;
        // The highlight covers the upper part of the ring and a thin strip along the top of the
        // shaft.
        return y > 0.2f ? Color(1.0f, 0.90f, 0.45f, 1) : kGold;
    });
}

std::shared_ptr<engine::Sprite> DoorFrame() {
    return engine::Sprite::Painted({1.5f, 2.2f}, 32, {0.5f, 0.0f}, [](float x, float y) {
        // The half circle's radius is half the sprite's width, so it meets the straight sides at y
        // 1.45 without a step and reaches the top at 2.2.
        const bool arch = y < 1.45f || InCircle(x, y, 0.75f, 1.45f, 0.75f);
        if (!arch) return kClear;
        // The inner radius is 0.75 less 0.16, the same margin as at the sides, so the stone border
        // has an even thickness around the arch.
        const bool inner = (x > 0.16f && x < 1.34f && y < 1.45f) || InCircle(x, y, 0.75f, 1.45f, 0.59f);
        if (!inner) return Color(0.42f, 0.42f, 0.48f, 1);
        return Color(0.10f, 0.08f, 0.14f, 1);
    });
}

std::shared_ptr<engine::Sprite> DoorLeaf() {
    // The width of 1.18 equals the frame's inner opening, from 0.16 to 1.34, and the rounded top
    // uses the same 0.59 radius. Changing one of the two doors' shapes means changing the other.
    return engine::Sprite::Painted({1.18f, 1.9f}, 32, {0.5f, 1.0f}, [](float x, float y) {
        const bool top = y < 1.3f || InCircle(x, y, 0.59f, 1.3f, 0.59f);
        if (!top) return kClear;
        // A quarter of the width, which gives four planks with a dark line at the left of each.
        if (std::fmod(x, 0.295f) < 0.03f) return Color(0.45f, 0.27f, 0.14f, 1);
        if (InCircle(x, y, 0.95f, 0.75f, 0.06f)) return kGold;
        return Color(0.62f, 0.39f, 0.20f, 1);
    });
}

std::shared_ptr<engine::Sprite> Flag() {
    return engine::Sprite::Painted({0.7f, 1.6f}, 48, {0.1f, 0.0f}, [](float x, float y) {
        if (x < 0.1f) return Color(0.85f, 0.85f, 0.88f, 1);
        // The cloth starts at x 0.1, exactly where the pole ends, so no gap shows between them.
        if (InTriangle({x, y}, {0.1f, 1.58f}, {0.1f, 1.08f}, {0.7f, 1.33f}))
            return Color(1.0f, 0.55f, 0.15f, 1);
        return kClear;
    });
}

std::shared_ptr<engine::Sprite> Hills(float width) {
    return engine::Sprite::Painted({width, 3.0f}, 12, {0.0f, 0.0f}, [](float x, float y) {
        // The two waves add at most 1.3 either way, so the ridge stays between 0.2 and 2.8: it
        // never reaches the sprite's top at 3 or breaks the ground at 0.
        const float top = 1.5f + 0.8f * std::sin(x * 0.45f) + 0.5f * std::sin(x * 1.1f + 1.0f);
        if (y > top) return kClear;
        return y > top - 0.12f ? Color(0.68f, 0.87f, 0.66f, 1) : kHill;
    });
}

std::shared_ptr<engine::Sprite> Cloud() {
    return engine::Sprite::Painted({2.4f, 1.0f}, 24, {0.5f, 0.5f}, [](float x, float y) {
        // The box fills the gaps beneath the three puffs and gives the cloud a flat underside.
        if (InCircle(x, y, 0.7f, 0.4f, 0.38f) || InCircle(x, y, 1.25f, 0.55f, 0.45f) ||
            InCircle(x, y, 1.8f, 0.4f, 0.35f) || InBox(x, y, 0.7f, 0.02f, 1.8f, 0.4f))
            return kCloud;
        return kClear;
    });
}

std::shared_ptr<engine::Sprite> Heart() {
    return engine::Sprite::Painted({1.0f, 1.0f}, 48, {0.5f, 0.5f}, [](float x, float y) {
        const bool lobes = InCircle(x, y, 0.3f, 0.64f, 0.24f) || InCircle(x, y, 0.7f, 0.64f, 0.24f);
        // The triangle's upper edge lies at 0.58, within the lobes, so the three shapes merge into
        // one outline.
        const bool point = InTriangle({x, y}, {0.08f, 0.58f}, {0.92f, 0.58f}, {0.5f, 0.08f});
        if (!lobes && !point) return kClear;
        return InCircle(x, y, 0.3f, 0.7f, 0.08f) ? Color(1, 0.75f, 0.8f, 1) : Color::white;
    });
}

std::shared_ptr<engine::Sprite> ArrowLeft() {
    return engine::Sprite::Painted({1, 1}, 48, {0.5f, 0.5f}, [](float x, float y) {
        return InTriangle({x, y}, {0.22f, 0.5f}, {0.72f, 0.85f}, {0.72f, 0.15f}) ? Color::white : kClear;
    });
}

std::shared_ptr<engine::Sprite> ArrowRight() {
    return engine::Sprite::Painted({1, 1}, 48, {0.5f, 0.5f}, [](float x, float y) {
        return InTriangle({x, y}, {0.78f, 0.5f}, {0.28f, 0.85f}, {0.28f, 0.15f}) ? Color::white : kClear;
    });
}

std::shared_ptr<engine::Sprite> ArrowUp() {
    return engine::Sprite::Painted({1, 1}, 48, {0.5f, 0.5f}, [](float x, float y) {
        return InTriangle({x, y}, {0.5f, 0.8f}, {0.15f, 0.3f}, {0.85f, 0.3f}) ? Color::white : kClear;
    });
}

std::shared_ptr<engine::Sprite> Swap() {
    return engine::Sprite::Painted({1, 1}, 48, {0.5f, 0.5f}, [](float x, float y) {
        // The bar runs to 0.62, slightly into the head that begins at 0.6, which leaves no seam.
        const bool top = InBox(x, y, 0.2f, 0.6f, 0.62f, 0.7f) ||
                         InTriangle({x, y}, {0.85f, 0.65f}, {0.6f, 0.82f}, {0.6f, 0.48f});
        // This is the top arrow turned half a circle about the center: its tip (0.85, 0.65)
        // becomes (0.15, 0.35). Move a corner of one and the other needs the mirrored change.
        const bool bottom = InBox(x, y, 0.38f, 0.3f, 0.8f, 0.4f) ||
                            InTriangle({x, y}, {0.15f, 0.35f}, {0.4f, 0.52f}, {0.4f, 0.18f});
        return top || bottom ? Color::white : kClear;
    });
}

std::shared_ptr<engine::Sprite> PauseBars() {
    return engine::Sprite::Painted({1, 1}, 48, {0.5f, 0.5f}, [](float x, float y) {
        return InBox(x, y, 0.28f, 0.22f, 0.43f, 0.78f) || InBox(x, y, 0.57f, 0.22f, 0.72f, 0.78f)
                   ? Color::white
                   : kClear;
    });
}

std::shared_ptr<engine::Sprite> House() {
    return engine::Sprite::Painted({1, 1}, 48, {0.5f, 0.5f}, [](float x, float y) {
        const bool roof = InTriangle({x, y}, {0.5f, 0.85f}, {0.12f, 0.5f}, {0.88f, 0.5f});
        const bool walls =
            InBox(x, y, 0.24f, 0.15f, 0.76f, 0.52f) && !InBox(x, y, 0.43f, 0.15f, 0.57f, 0.36f);
        return roof || walls ? Color::white : kClear;
    });
}

std::shared_ptr<engine::Sprite> SkipSign() {
    return engine::Sprite::Painted({1, 1}, 48, {0.5f, 0.5f}, [](float x, float y) {
        const bool first = InTriangle({x, y}, {0.5f, 0.5f}, {0.18f, 0.78f}, {0.18f, 0.22f});
        const bool second = InTriangle({x, y}, {0.78f, 0.5f}, {0.46f, 0.78f}, {0.46f, 0.22f});
        // The conditional binds more loosely than the ors, so it tests all three shapes together.
        // The second triangle's tip touches the bar at 0.78.
        return first || second || InBox(x, y, 0.78f, 0.22f, 0.86f, 0.78f) ? Color::white : kClear;
    });
}

std::shared_ptr<engine::Sprite> Marker() {
    return engine::Sprite::Painted({0.36f, 0.28f}, 64, {0.5f, 0.0f}, [](float x, float y) {
        // The tip lies on the sprite's bottom edge, so the marker points down at whatever it
        // stands on.
        return InTriangle({x, y}, {0.18f, 0.0f}, {0.0f, 0.28f}, {0.36f, 0.28f}) ? Color::white : kClear;
    });
}

std::shared_ptr<engine::Sprite> CrateTile() {
    return engine::Sprite::Painted({1.0f, 1.0f}, 32, {0.5f, 0.5f}, [](float x, float y) {
        const bool rim = x < 0.08f || x > 0.92f || y < 0.08f || y > 0.92f;
        // One brace only, rising from the lower left to the upper right corner.
        const bool brace = std::fabs(x - y) < 0.07f;
        if (rim || brace) return Color(0.55f, 0.34f, 0.16f, 1);
        return std::fmod(y * 4.0f, 1.0f) < 0.08f ? Color(0.70f, 0.47f, 0.24f, 1)
                                                 : Color(0.80f, 0.57f, 0.30f, 1);
    });
}

// An end of -1 rounds the left side, 1 the right and 2 both; other values leave both sides square,
// so that neighboring tiles join without a notch.
std::shared_ptr<engine::Sprite> PlatformTile(Color top, Color body, int end) {
    return engine::Sprite::Painted({1.0f, 1.0f}, 32, {0.5f, 0.5f}, [top, body, end](float x, float y) {
        const bool roundLeft = end == -1 || end == 2;
        const bool roundRight = end == 1 || end == 2;
        // Clamping slides the circle's center along the side, so only the corners are cut. At x
        // 0.05, y 0.5 the distance is 0.10 and the point stays; at y 0.02 the center stops at
        // 0.15, the distance is about 0.16 and the point is clear.
        if (roundLeft && x < 0.15f && !InCircle(x, y, 0.15f, std::clamp(y, 0.15f, 0.85f), 0.15f))
            return kClear;
        if (roundRight && x > 0.85f && !InCircle(x, y, 0.85f, std::clamp(y, 0.15f, 0.85f), 0.15f))
            return kClear;
        if (y > 0.82f) return top;
        // The upright joints are staggered: above y 0.4 they start at x 0, below it at x 0.5.
        const bool seam =
            std::fmod(x + (y > 0.4f ? 0.0f : 0.5f), 1.0f) < 0.04f || std::fabs(y - 0.4f) < 0.02f;
        // Seams take three quarters of the body color's brightness and are opaque whatever the
        // body's alpha.
        return seam ? Color(body.r * 0.75f, body.g * 0.75f, body.b * 0.75f, 1) : body;
    });
}

std::shared_ptr<engine::Sprite> Coin() {
    return engine::Sprite::Painted({0.5f, 0.5f}, 64, {0.5f, 0.5f}, [](float x, float y) {
        if (!InCircle(x, y, 0.25f, 0.25f, 0.24f)) return kClear;
        // Past the first test, points farther than 0.18 from the center form the darker rim.
        if (!InCircle(x, y, 0.25f, 0.25f, 0.18f)) return Color(0.85f, 0.62f, 0.08f, 1);
        return InBox(x, y, 0.22f, 0.12f, 0.28f, 0.38f) ? Color(0.85f, 0.62f, 0.08f, 1) : kGold;
    });
}

std::shared_ptr<engine::Sprite> FloorButton(Color cap, bool pressed) {
    const float capTop = pressed ? 0.12f : 0.26f;
    // The size is the same for both states, so exchanging the sprites moves only the cap, not the
    // base.
    return engine::Sprite::Painted({1.0f, 0.3f}, 48, {0.5f, 0.0f}, [cap, capTop](float x, float y) {
        if (y < 0.08f) return Color(0.35f, 0.36f, 0.42f, 1);
        if (x > 0.18f && x < 0.82f && y < capTop) return y > capTop - 0.04f ? Color(1, 1, 1, 0.6f) : cap;
        return kClear;
    });
}

std::shared_ptr<engine::Sprite> JumpPad() {
    return engine::Sprite::Painted({1.0f, 0.35f}, 48, {0.5f, 0.0f}, [](float x, float y) {
        if (y < 0.1f) return Color(0.35f, 0.36f, 0.42f, 1);
        if (y > 0.25f)
            return InBox(x, y, 0.05f, 0.25f, 0.95f, 0.35f) ? Color(0.30f, 0.85f, 0.55f, 1) : kClear;
        // Six slanted strokes form the spring. The height within the band is scaled to 0 to 1 and
        // compared with the phase: at y 0.175 it is 0.5, so phases between 0.25 and 0.75 are
        // steel.
        const float phase = std::fmod(x * 6.0f, 1.0f);
        return std::fabs(phase - (y - 0.1f) / 0.15f) < 0.25f ? kSteel : kClear;
    });
}

std::shared_ptr<engine::Sprite> LaserEmitter() {
    return engine::Sprite::Painted({1.0f, 1.0f}, 32, {0.5f, 0.5f}, [](float x, float y) {
        // Tested before the housing because the two overlap; the lens reaches x 0.86 and sticks
        // out past the housing's edge at 0.8.
        if (InCircle(x, y, 0.7f, 0.5f, 0.16f)) return Color(1.0f, 0.25f, 0.2f, 1);
        if (InBox(x, y, 0.05f, 0.15f, 0.8f, 0.85f)) return Color(0.30f, 0.30f, 0.36f, 1);
        return kClear;
    });
}

}  // namespace Tandemtrek::Art
