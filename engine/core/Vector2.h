/*
 * Supplies the float pair used for 2D maths, with short operations inline and longer ones only
 * declared. The compound operators and Normalize reuse the value-returning forms and assign the
 * result back, so a change to those forms reaches both. Lengths and equality rest on sqrMagnitude.
 */
#pragma once
// A 2D vector of floats. Equality is approximate: two vectors are equal when they lie closer than 1e-5.
#include "engine/core/Scalar.h"

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static const Vector2 zero;
    static const Vector2 one;
    static const Vector2 up;
    static const Vector2 down;
    static const Vector2 left;
    static const Vector2 right;

    // Index 0 is x and 1 is y; any other index logs an error and reads a scratch value.
    float& operator[](int index);
    float operator[](int index) const;

    // Enough for comparing lengths without a square root: (3, 4) gives 25 here and 5 from
    // magnitude.
    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return math::Sqrt(sqrMagnitude()); }
    // The zero vector when the magnitude is 1e-5 or less.
    Vector2 normalized() const;
    // A vector too short to have a direction becomes exactly zero here, so its old value is lost.
    void Normalize() { *this = normalized(); }
    void Scale(const Vector2& s) {
        x *= s.x;
        y *= s.y;
    }

    static float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }
    static Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    // Clamping t keeps the result on the segment: t = 1.5 gives the same point as t = 1.
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        return LerpUnclamped(a, b, math::Clamp01(t));
    }
    // A t outside 0..1 runs past the ends: from (0, 0) to (10, 0) with t = 1.5 gives (15, 0).
    static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    // Unsigned angle in degrees, 0 when either vector is (nearly) zero.
    static float Angle(const Vector2& from, const Vector2& to);
    // Positive when `to` lies counter-clockwise of `from`.
    static float SignedAngle(const Vector2& from, const Vector2& to);
    static Vector2 ClampMagnitude(const Vector2& vector, float maxLength);
    // The vector turned 90 degrees counter-clockwise.
    static Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
    static Vector2 Reflect(const Vector2& inDirection, const Vector2& inNormal);
    // Works on each component alone, so the result may be neither input: (1, 5) and (3, 2) give
    // (1, 2).
    static Vector2 Min(const Vector2& a, const Vector2& b) {
        return {math::Min(a.x, b.x), math::Min(a.y, b.y)};
    }
    static Vector2 Max(const Vector2& a, const Vector2& b) {
        return {math::Max(a.x, b.x), math::Max(a.y, b.y)};
    }
    // currentVelocity is a non-const reference, so the caller supplies a variable of its own for
    // it.
    static Vector2 SmoothDamp(const Vector2& current, Vector2 target, Vector2& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);

    friend constexpr Vector2 operator+(const Vector2& a, const Vector2& b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(const Vector2& a, const Vector2& b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(const Vector2& a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(const Vector2& a, float d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator*(float d, const Vector2& a) { return {a.x * d, a.y * d}; }
    // There is no check on d, and a zero gives infinities or NaN.
    friend constexpr Vector2 operator/(const Vector2& a, float d) { return {a.x / d, a.y / d}; }
    // The limit is 1e-5 squared, as it is compared with a squared length. Closeness does not
    // chain: a may equal b and b equal c while a and c differ. A NaN component makes a vector
    // unequal even to itself.
    friend bool operator==(const Vector2& a, const Vector2& b) {
        return (a - b).sqrMagnitude() < 9.99999944e-11f;
    }
    friend bool operator!=(const Vector2& a, const Vector2& b) { return !(a == b); }

    Vector2& operator+=(const Vector2& b) { return *this = *this + b; }
    Vector2& operator-=(const Vector2& b) { return *this = *this - b; }
    Vector2& operator*=(float d) { return *this = *this * d; }
    Vector2& operator/=(float d) { return *this = *this / d; }
};

// Defined after the struct because the type is incomplete inside its own body; inline lets each
// including source share one definition.
inline const Vector2 Vector2::zero{0.0f, 0.0f};
inline const Vector2 Vector2::one{1.0f, 1.0f};
inline const Vector2 Vector2::up{0.0f, 1.0f};
inline const Vector2 Vector2::down{0.0f, -1.0f};
inline const Vector2 Vector2::left{-1.0f, 0.0f};
inline const Vector2 Vector2::right{1.0f, 0.0f};

}  // namespace engine
