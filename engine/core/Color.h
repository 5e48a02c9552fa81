#pragma once
// Linear RGBA colour with float channels (normally 0..1, not clamped), and its 8-bit form Color32.
// Equality is approximate, like the vectors: channels closer than 1e-5 overall compare equal.
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static const Color white;
    static const Color black;
    static const Color red;
    static const Color green;
    static const Color blue;
    // Not pure yellow: (1, 235/255, 4/255), the shade the game art was picked against.
    static const Color yellow;
    static const Color cyan;
    static const Color magenta;
    static const Color gray;
    static const Color grey;
    static const Color clear;

    static Color Lerp(const Color& a, const Color& b, float t);
    static Color LerpUnclamped(const Color& a, const Color& b, float t);
    // Hue, saturation and value in 0..1 to an opaque colour; hue 1 wraps to red.
    static Color HSVToRGB(float h, float s, float v);
    static void RGBToHSV(const Color& color, float& h, float& s, float& v);
    // "#RRGGBB" or "#RRGGBBAA" (hex digits in either case); anything else logs and gives nothing.
    static std::optional<Color> FromHex(std::string_view text);

    friend constexpr Color operator+(const Color& x, const Color& y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(const Color& x, const Color& y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    friend constexpr Color operator*(const Color& x, const Color& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr Color operator*(const Color& x, float d) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
    friend constexpr Color operator*(float d, const Color& x) { return x * d; }
    friend constexpr Color operator/(const Color& x, float d) { return {x.r / d, x.g / d, x.b / d, x.a / d}; }
    friend bool operator==(const Color& x, const Color& y);
    friend bool operator!=(const Color& x, const Color& y) { return !(x == y); }
};

inline const Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline const Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline const Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline const Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline const Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline const Color Color::yellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
inline const Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline const Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline const Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline const Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline const Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    // Each channel clamped to 0..1 and rounded to the nearest of 256 steps.
    Color32(const Color& c);
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    friend constexpr bool operator==(const Color32& x, const Color32& y) {
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    }
    friend constexpr bool operator!=(const Color32& x, const Color32& y) { return !(x == y); }
};

}  // namespace engine
