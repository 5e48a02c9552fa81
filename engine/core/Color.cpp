/*
 * Converts colours between float channels, bytes, hex text and hue, saturation and value, and
 * blends them. Hue runs once round the circle from 0 to 1 and is handled as six sectors in both
 * directions. Colours made from HSV are opaque. Floats turned into bytes are clamped first, so
 * values out of range end at 0 or 255 instead of wrapping.
 */
#include "engine/core/Color.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scalar.h"

namespace engine {
namespace {

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(math::Round(math::Clamp01(channel) * 255.0f));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The byte written by two hex digits, or -1.
int HexByte(std::string_view two) {
    const int hi = HexDigit(two[0]);
    const int lo = HexDigit(two[1]);
    return hi < 0 || lo < 0 ? -1 : hi * 16 + lo;
}

// Hue sector arithmetic shared by the three dominant-channel cases.
void ToHSV(float offset, float dominant, float one, float two, float& h, float& s, float& v) {
    // `offset` is the dominant channel's place on the circle in sectors: red 0, green 2, blue 4.
    // The other two channels shift it by up to one sector either way: (1, 0.5, 0) gives 0 + 0.5 /
    // 1, a hue of 0.5 / 6 or about 0.083.
    v = dominant;
    // Black is settled here because the saturation below divides by v.
    if (v == 0.0f) {
        s = 0.0f;
        h = 0.0f;
        return;
    }
    const float smallest = one > two ? two : one;
    const float diff = v - smallest;
    if (diff != 0.0f) {
        s = diff / v;
        h = offset + (one - two) / diff;
    } else {
        s = 0.0f;
        h = offset + (one - two);
    }
    h /= 6.0f;
    // Red leaning to blue comes out negative: (1, 0, 0.5) gives about -0.083, which wraps to
    // 0.917.
    if (h < 0.0f) h += 1.0f;
}

}  // namespace

bool operator==(const Color& x, const Color& y) {
    const float dr = x.r - y.r, dg = x.g - y.g, db = x.b - y.b, da = x.a - y.a;
    // Compares squared distance, so colours less than about 0.00001 apart are equal. A NaN channel
    // makes a colour unequal even to itself.
    return dr * dr + dg * dg + db * db + da * da < 9.99999944e-11f;
}

Color Color::Lerp(const Color& a, const Color& b, float t) {
    return LerpUnclamped(a, b, math::Clamp01(t));
}

Color Color::LerpUnclamped(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color Color::HSVToRGB(float h, float s, float v) {
    if (s == 0.0f) return {v, v, v, 1.0f};
    if (v == 0.0f) return {0.0f, 0.0f, 0.0f, 1.0f};
    const float scaled = h * 6.0f;
    // `t` is how far the hue lies into its sector. Hue 0.25 scales to 1.5, so sector 1 and t 0.5;
    // at full s and v that gives (0.5, 1, 0).
    const int sector = math::FloorToInt(scaled);
    const float t = scaled - static_cast<float>(sector);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * t);
    const float u = v * (1.0f - s * (1.0f - t));
    switch (sector) {
        // Sectors -1 and 6 repeat 5 and 0, so a hue slightly out of range still works: hue 1.0
        // lands in sector 6 with t 0 and gives the same red as hue 0. Hues further out fall to the
        // default, black.
        case -1:
            return {v, p, q, 1.0f};
        case 0:
            return {v, u, p, 1.0f};
        case 1:
            return {q, v, p, 1.0f};
        case 2:
            return {p, v, u, 1.0f};
        case 3:
            return {p, q, v, 1.0f};
        case 4:
            return {u, p, v, 1.0f};
        case 5:
            return {v, p, q, 1.0f};
        case 6:
            return {v, u, p, 1.0f};
        default:
            return {0.0f, 0.0f, 0.0f, 1.0f};
    }
}

void Color::RGBToHSV(const Color& c, float& h, float& s, float& v) {
    // The strict comparisons leave greys to the red case, where the channel difference is 0 and
    // the hue comes out as 0.
    if (c.b > c.g && c.b > c.r) return ToHSV(4.0f, c.b, c.r, c.g, h, s, v);
    if (c.g > c.r) return ToHSV(2.0f, c.g, c.b, c.r, h, s, v);
    ToHSV(0.0f, c.r, c.g, c.b, h, s, v);
}

std::optional<Color> Color::FromHex(std::string_view text) {
    // The size is tested before text[0], so empty text is refused without being indexed.
    const bool shapeOk = (text.size() == 7 || text.size() == 9) && text[0] == '#';
    // Alpha starts at 255, so the seven-character form without alpha digits is opaque.
    int bytes[4] = {0, 0, 0, 255};
    bool ok = shapeOk;
    // Seven characters give three rounds and nine give four, so `i` stays inside `bytes`; a wrong
    // shape skips the loop.
    for (std::size_t i = 0; ok && i * 2 + 1 < text.size(); ++i) {
        bytes[i] = HexByte(text.substr(1 + i * 2, 2));
        ok = bytes[i] >= 0;
    }
    if (!ok) {
        Log::Warning("Not a hex colour: \"" + std::string(text) + "\"");
        return std::nullopt;
    }
    return Color32(static_cast<std::uint8_t>(bytes[0]), static_cast<std::uint8_t>(bytes[1]),
                   static_cast<std::uint8_t>(bytes[2]), static_cast<std::uint8_t>(bytes[3]));
}

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

}  // namespace engine
