#pragma once
// Scalar maths with the single-precision rules the game code was tuned against. The transcendental
// functions go through double and round back to float, which is what the tuned values were measured with.
#include <cmath>
#include <initializer_list>
#include <limits>
#include <type_traits>

namespace engine {

namespace math {

namespace detail {
// Out-of-range values saturate at the int limits and NaN gives 0.
int ToInt(float integral);
}  // namespace detail

// int when every argument is an integer, float otherwise, so Min(1, 2.5f) means the float overload.
template <class... T>
using Number = std::conditional_t<(std::is_integral_v<T> && ...), int, float>;

inline constexpr float PI = 3.14159274f;
inline constexpr float Deg2Rad = PI * 2.0f / 360.0f;
inline constexpr float Rad2Deg = 1.0f / Deg2Rad;
// The smallest positive (denormal) float.
inline constexpr float Epsilon = 1.401298e-45f;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

template <class A>
constexpr Number<A> Abs(A value) {
    const Number<A> v = static_cast<Number<A>>(value);
    return v < 0 ? -v : v;
}
template <class A, class B>
constexpr Number<A, B> Min(A a, B b) {
    const auto x = static_cast<Number<A, B>>(a);
    const auto y = static_cast<Number<A, B>>(b);
    return x < y ? x : y;
}
template <class A, class B>
constexpr Number<A, B> Max(A a, B b) {
    const auto x = static_cast<Number<A, B>>(a);
    const auto y = static_cast<Number<A, B>>(b);
    return x > y ? x : y;
}
// An empty list gives 0.
float Min(std::initializer_list<float> values);
int Min(std::initializer_list<int> values);
float Max(std::initializer_list<float> values);
int Max(std::initializer_list<int> values);

template <class V, class A, class B>
constexpr Number<V, A, B> Clamp(V value, A min, B max) {
    using T = Number<V, A, B>;
    const T v = static_cast<T>(value);
    if (v < static_cast<T>(min)) return static_cast<T>(min);
    if (v > static_cast<T>(max)) return static_cast<T>(max);
    return v;
}
constexpr float Clamp01(float value) {
    return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
}

constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// 0 when a == b.
constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}
// Interpolates along the shorter way round the circle.
float LerpAngle(float a, float b, float t);
float MoveTowards(float current, float target, float maxDelta);
float MoveTowardsAngle(float current, float target, float maxDelta);
// The shortest signed difference from current to target, in (-180, 180].
float DeltaAngle(float current, float target);
// t wrapped into [0, length].
float Repeat(float t, float length);
float PingPong(float t, float length);
float SmoothStep(float from, float to, float t);
// Critically damped spring toward target that never overshoots it; velocity carries between calls.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed, float deltaTime);
float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed, float deltaTime);
inline bool Approximately(float a, float b) {
    return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}
// 1 for zero and positive values, -1 for negative ones.
constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

inline float Sqrt(float f) { return std::sqrt(f); }
inline float Pow(float f, float p) { return static_cast<float>(std::pow(double(f), double(p))); }
inline float Exp(float power) { return static_cast<float>(std::exp(double(power))); }
inline float Log(float f) { return static_cast<float>(std::log(double(f))); }
inline float Log(float f, float p) {
    return static_cast<float>(std::log(double(f)) / std::log(double(p)));
}
inline float Log10(float f) { return static_cast<float>(std::log10(double(f))); }
inline float Sin(float f) { return static_cast<float>(std::sin(double(f))); }
inline float Cos(float f) { return static_cast<float>(std::cos(double(f))); }
inline float Tan(float f) { return static_cast<float>(std::tan(double(f))); }
inline float Asin(float f) { return static_cast<float>(std::asin(double(f))); }
inline float Acos(float f) { return static_cast<float>(std::acos(double(f))); }
inline float Atan(float f) { return static_cast<float>(std::atan(double(f))); }
inline float Atan2(float y, float x) { return static_cast<float>(std::atan2(double(y), double(x))); }
inline float Floor(float f) { return std::floor(f); }
inline float Ceil(float f) { return std::ceil(f); }
// Halves go to the even neighbour: Round(2.5) == 2, Round(3.5) == 4.
float Round(float f);
// Out-of-range values saturate at the int limits and NaN gives 0, instead of undefined behaviour.
inline int FloorToInt(float f) { return detail::ToInt(Floor(f)); }
inline int CeilToInt(float f) { return detail::ToInt(Ceil(f)); }
inline int RoundToInt(float f) { return detail::ToInt(Round(f)); }
inline bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
// Ties go to the larger power; 0 for values below 1.
int ClosestPowerOfTwo(int value);
// Smooth deterministic gradient noise in [0, 1]; 0.5 on integer lattice points.
float PerlinNoise(float x, float y);

}  // namespace math

}  // namespace engine
