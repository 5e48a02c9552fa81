/*
 * Implements the larger scalar helpers: list extremes, angle and wrapping maths, easing, a damped
 * spring, rounding and gradient noise. The angle functions rest on Repeat, which folds a
 * difference into one turn before the nearer way round is chosen. PerlinNoise hashes the four
 * lattice corners around a point into gradients and blends their dot products. Nothing is kept
 * between calls; the spring's velocity lives in the caller's variable.
 */
#include "engine/core/Scalar.h"

#include <cstdint>

namespace engine {
namespace {

template <class T>
T ListMin(std::initializer_list<T> values) {
    if (values.size() == 0) return T{0};
    // Seeding from the first element rather than from 0 keeps the minimum of {3, 5} at 3.
    T result = *values.begin();
    for (const T v : values)
        if (v < result) result = v;
    return result;
}

template <class T>
T ListMax(std::initializer_list<T> values) {
    if (values.size() == 0) return T{0};
    T result = *values.begin();
    for (const T v : values)
        if (v > result) result = v;
    return result;
}

// Lattice coordinate of a float, wrapped to 16 bits so huge inputs stay well defined.
std::uint32_t Lattice(float floored) {
    // The floor-based remainder is never negative, so the unsigned cast is well defined: -1
    // becomes -1 + 65536 = 65535.
    const double wrapped = double(floored) - 65536.0 * std::floor(double(floored) / 65536.0);
    return static_cast<std::uint32_t>(wrapped) & 0xFFFFu;
}

std::uint32_t Hash(std::uint32_t ix, std::uint32_t iy) {
    std::uint32_t h = ix * 0x8da6b343u ^ iy * 0xd8163841u;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return h;
}

// Dot product of the offset with one of eight gradients (the four axes and four diagonals).
float Gradient(std::uint32_t hash, float dx, float dy) {
    switch (hash & 7u) {
        case 0:
            return dx + dy;
        case 1:
            return dx - dy;
        case 2:
            return -dx + dy;
        case 3:
            return -dx - dy;
        case 4:
            return dx;
        case 5:
            return -dx;
        case 6:
            return dy;
        default:
            return -dy;
    }
}

float Fade(float t) {
    // The slope is 0 at both ends, so neighbouring noise cells join smoothly; t = 0.5 gives 0.125
    // * 4 = 0.5.
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

}  // namespace

float math::Min(std::initializer_list<float> values) {
    return ListMin(values);
}
int math::Min(std::initializer_list<int> values) {
    return ListMin(values);
}
float math::Max(std::initializer_list<float> values) {
    return ListMax(values);
}
int math::Max(std::initializer_list<int> values) {
    return ListMax(values);
}

// From 350 to 10 the difference -340 wraps to 20, so t = 0.5 gives 360: the result is not folded
// back into one turn.
float math::LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * Clamp01(t);
}

float math::MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float math::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    // Within reach, the target is returned as passed in. Otherwise the step heads for current +
    // delta, so 350 toward 10 by 5 gives 355, not 345.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float math::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float math::Repeat(float t, float length) {
    // Flooring the quotient makes negatives wrap upward: -90 with length 360 gives 270. The clamp
    // catches rounding that lands just outside the range.
    return Clamp(t - Floor(t / length) * length, 0.0f, length);
}

float math::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // With length 3, t = 4 stays 4 in the doubled period and comes back as 3 - 1 = 2.
    return length - Abs(t - length);
}

float math::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float math::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                       float deltaTime) {
    // The floor keeps the division below finite when smoothTime is 0 or negative.
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates e^-x with a polynomial; the factor stays in (0, 1] for a non-negative
    // deltaTime.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    // Limiting the distance the spring sees limits its speed; the target is then moved to match,
    // and the real one is kept in originalTo for the overshoot test.
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Landing on the target stops the spring; the velocity is written as 0 rather than derived from a
    // zero distance over deltaTime, which is NaN on a paused (zero) frame.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        currentVelocity = 0.0f;
    }
    return output;
}

float math::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

float math::Round(float f) {
    const float lower = std::floor(f);
    const float fraction = f - lower;
    // Comparing the fraction avoids adding 0.5, which could itself round up for values just below
    // a half.
    if (fraction < 0.5f) return lower;
    if (fraction > 0.5f) return lower + 1.0f;
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

int math::detail::ToInt(float integral) {
    // NaN fails both comparisons below, so it has to be caught before the cast.
    if (std::isnan(integral)) return 0;
    // The bound is 2^31 because the largest int has no exact float form.
    if (integral >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (integral <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(integral);
}

int math::ClosestPowerOfTwo(int value) {
    if (value < 1) return 0;
    // Stopping here keeps the doubling loop from shifting past the int range.
    if (value >= (1 << 30)) return 1 << 30;
    int next = 1;
    while (next < value) next <<= 1;
    const int previous = next >> 1;
    // For 5 the distances are 1 and 3, giving 4; for 6 both are 2 and the strict comparison picks
    // 8.
    return value - previous < next - value ? previous : next;
}

float math::PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const float dx = x - fx;
    const float dy = y - fy;
    const std::uint32_t ix = Lattice(fx);
    const std::uint32_t iy = Lattice(fy);
    // Wrapping the neighbour as Lattice does makes the cells on both sides of the 65535 to 0 seam
    // share the same corners.
    const std::uint32_t ix1 = (ix + 1u) & 0xFFFFu;
    const std::uint32_t iy1 = (iy + 1u) & 0xFFFFu;
    const float n00 = Gradient(Hash(ix, iy), dx, dy);
    const float n10 = Gradient(Hash(ix1, iy), dx - 1.0f, dy);
    const float n01 = Gradient(Hash(ix, iy1), dx, dy - 1.0f);
    const float n11 = Gradient(Hash(ix1, iy1), dx - 1.0f, dy - 1.0f);
    const float u = Fade(dx);
    const float v = Fade(dy);
    const float noise = LerpUnclamped(LerpUnclamped(n00, n10, u), LerpUnclamped(n01, n11, u), v);
    return Clamp01(0.5f + 0.5f * noise);
}

}  // namespace engine
