/*
 * Draws integers, floats, points and rotations from one shared stream. The drawing methods get
 * their raw 32 bits through Next, which asks the replacement function if one is set and otherwise
 * steps the stored generator state. Results therefore depend on the seed and on the exact sequence
 * of calls, so adding, dropping or reordering a draw shifts everything drawn after it.
 */
#include "engine/core/Random.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace engine {
namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// Widens the seed without sign extension, so -1 enters as 4294967295, then cuts two 64-bit outputs
// into four words, low half first.
Random::State Seeded(int seed) {
    std::uint64_t x = static_cast<std::uint32_t>(seed);
    const std::uint64_t a = SplitMix64(x);
    const std::uint64_t b = SplitMix64(x);
    Random::State s{static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32),
                    static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(b >> 32)};
    // xoshiro never leaves the all-zero state.
    if (s == Random::State{}) s.s0 = 1;
    return s;
}

// k must stay within 1 to 31, because shifting a 32-bit value by 32 is undefined.
std::uint32_t Rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

std::uint32_t Xoshiro128StarStar(Random::State& s) {
    // The result and t both read s1 before the xors below change it; moving either line down would
    // give a different stream.
    const std::uint32_t result = Rotl(s.s1 * 5u, 7) * 9u;
    const std::uint32_t t = s.s1 << 9;
    s.s2 ^= s.s0;
    s.s3 ^= s.s1;
    s.s1 ^= s.s2;
    s.s0 ^= s.s3;
    s.s2 ^= t;
    s.s3 = Rotl(s.s3, 11);
    return result;
}

struct Source {
    Random::State state = Seeded(0);
    // Replaces the generator while set.
    std::function<std::uint32_t()> replacement;
};

void ResetToDefaults();

Source& Current() {
    static Source source;
    static const bool registered = Statics::Register(&source, ResetToDefaults);
    (void)registered;
    return source;
}

void ResetToDefaults() {
    Current().state = Seeded(0);
    Current().replacement = nullptr;
}

constexpr float kTwoPi = 2.0f * math::PI;

}  // namespace

void Random::InitState(int seed) {
    Current().state = Seeded(seed);
}

Random::State Random::state() {
    return Current().state;
}

void Random::SetState(const State& state) {
    if (state == State{}) {
        Log::Warning("Random.SetState: an all-zero state never changes; using seed 0");
        Current().state = Seeded(0);
        return;
    }
    Current().state = state;
}

// An empty function acts like ResetSource, since Next tests it before calling.
void Random::SetSource(std::function<std::uint32_t()> source) {
    Current().replacement = std::move(source);
}

void Random::ResetSource() {
    Current().replacement = nullptr;
}

std::uint32_t Random::Next() {
    Source& source = Current();
    if (source.replacement) return source.replacement();
    return Xoshiro128StarStar(source.state);
}

// Keeps the top 24 bits, which a float holds exactly: a raw draw of 255 gives 0 and 0xFFFFFFFF
// gives 16777215 / 16777215 = 1.
float Random::value() {
    return static_cast<float>(Next() >> 8) / 16777215.0f;
}

// Equal bounds return without using up a draw. The span is taken in 64 bits because the distance
// between two ints can exceed an int. A raw draw of 10 turns bounds 3 and 7 into 3 + 10 % 4 = 5,
// and bounds 7 and 3 into 7 - 2 = 5.
int Random::RangeInt(int min, int max) {
    if (min == max) return min;
    const std::uint32_t draw = Next();
    if (min < max) {
        const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
        return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(draw % span));
    }
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(min) - max);
    return static_cast<int>(static_cast<std::int64_t>(min) - static_cast<std::int64_t>(draw % span));
}

float Random::RangeFloat(float min, float max) {
    const float t = value();
    if (t >= 1.0f) return max;
    const float r = min + (max - min) * t;
    // Rounding must not carry a draw past the far end.
    return min <= max ? math::Clamp(r, min, max) : math::Clamp(r, max, min);
}

Vector2 Random::insideUnitCircle() {
    const float angle = value() * kTwoPi;
    // Area grows with the square of the radius, so the root spreads points evenly: a draw of 0.25
    // gives radius 0.5, whose disc holds a quarter of the area.
    const float radius = math::Sqrt(value());
    return {math::Cos(angle) * radius, math::Sin(angle) * radius};
}

Vector3 Random::onUnitSphere() {
    const float z = value() * 2.0f - 1.0f;
    const float angle = value() * kTwoPi;
    // Bands of equal height on a sphere have equal area, so a uniform z is enough. At z = 0.6 the
    // ring radius is 0.8; Max keeps rounding from passing a negative number to Sqrt.
    const float ring = math::Sqrt(math::Max(0.0f, 1.0f - z * z));
    return {math::Cos(angle) * ring, math::Sin(angle) * ring, z};
}

Vector3 Random::insideUnitSphere() {
    const Vector3 direction = onUnitSphere();
    // Volume grows with the cube of the radius: a draw of 0.125 gives radius 0.5.
    return direction * std::cbrt(value());
}

Quaternion Random::rotation() {
    const float u1 = value();
    const float u2 = value() * kTwoPi;
    const float u3 = value() * kTwoPi;
    // The squares of a and b sum to 1, so the four components already have unit length up to
    // rounding, which normalized() removes.
    const float a = math::Sqrt(1.0f - u1);
    const float b = math::Sqrt(u1);
    return Quaternion(a * math::Sin(u2), a * math::Cos(u2), b * math::Sin(u3), b * math::Cos(u3))
        .normalized();
}

}  // namespace engine
