#pragma once
// Scalar maths with the single-precision rules the game code was tuned against. The transcendental
// functions go through double and round back to float, which is what the tuned values were measured with.
#include <cmath>
#include <initializer_list>
#include <limits>
#include <type_traits>

namespace engine {

struct Mathf {
    // int when every argument is an integer, float otherwise, so Min(1, 2.5f) means the float overload.
    template <class... T>
    using Number = std::conditional_t<(std::is_integral_v<T> && ...), int, float>;

    static constexpr float PI = 3.14159274f;
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;
    // The smallest positive (denormal) float.
    static constexpr float Epsilon = 1.401298e-45f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    template <class A>
    static constexpr Number<A> Abs(A value) {
        const Number<A> v = static_cast<Number<A>>(value);
        return v < 0 ? -v : v;
    }
    template <class A, class B>
    static constexpr Number<A, B> Min(A a, B b) {
        const auto x = static_cast<Number<A, B>>(a);
        const auto y = static_cast<Number<A, B>>(b);
        return x < y ? x : y;
    }
    template <class A, class B>
    static constexpr Number<A, B> Max(A a, B b) {
        const auto x = static_cast<Number<A, B>>(a);
        const auto y = static_cast<Number<A, B>>(b);
        return x > y ? x : y;
    }
    // An empty list gives 0.
    static float Min(std::initializer_list<float> values);
    static int Min(std::initializer_list<int> values);
    static float Max(std::initializer_list<float> values);
    static int Max(std::initializer_list<int> values);

    template <class V, class A, class B>
    static constexpr Number<V, A, B> Clamp(V value, A min, B max) {
        using T = Number<V, A, B>;
        const T v = static_cast<T>(value);
        if (v < static_cast<T>(min)) return static_cast<T>(min);
        if (v > static_cast<T>(max)) return static_cast<T>(max);
        return v;
    }
    static constexpr float Clamp01(float value) {
        return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
    }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    // Interpolates along the shorter way round the circle.
    static float LerpAngle(float a, float b, float t);
    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // The shortest signed difference from current to target, in (-180, 180].
    static float DeltaAngle(float current, float target);
    // t wrapped into [0, length].
    static float Repeat(float t, float length);
    static float PingPong(float t, float length);
    static float SmoothStep(float from, float to, float t);
    // Critically damped spring toward target that never overshoots it; velocity carries between calls.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                 float maxSpeed, float deltaTime);
    static bool Approximately(float a, float b) {
        return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }
    // 1 for zero and positive values, -1 for negative ones.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return static_cast<float>(std::pow(double(f), double(p))); }
    static float Exp(float power) { return static_cast<float>(std::exp(double(power))); }
    static float Log(float f) { return static_cast<float>(std::log(double(f))); }
    static float Log(float f, float p) {
        return static_cast<float>(std::log(double(f)) / std::log(double(p)));
    }
    static float Log10(float f) { return static_cast<float>(std::log10(double(f))); }
    static float Sin(float f) { return static_cast<float>(std::sin(double(f))); }
    static float Cos(float f) { return static_cast<float>(std::cos(double(f))); }
    static float Tan(float f) { return static_cast<float>(std::tan(double(f))); }
    static float Asin(float f) { return static_cast<float>(std::asin(double(f))); }
    static float Acos(float f) { return static_cast<float>(std::acos(double(f))); }
    static float Atan(float f) { return static_cast<float>(std::atan(double(f))); }
    static float Atan2(float y, float x) { return static_cast<float>(std::atan2(double(y), double(x))); }
    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    // Halves go to the even neighbour: Round(2.5) == 2, Round(3.5) == 4.
    static float Round(float f);
    // Out-of-range values saturate at the int limits and NaN gives 0, instead of undefined behaviour.
    static int FloorToInt(float f) { return ToInt(Floor(f)); }
    static int CeilToInt(float f) { return ToInt(Ceil(f)); }
    static int RoundToInt(float f) { return ToInt(Round(f)); }
    static bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
    // Ties go to the larger power; 0 for values below 1.
    static int ClosestPowerOfTwo(int value);
    // Smooth deterministic gradient noise in [0, 1]; 0.5 on integer lattice points.
    static float PerlinNoise(float x, float y);

  private:
    static int ToInt(float integral);
};

}  // namespace engine
