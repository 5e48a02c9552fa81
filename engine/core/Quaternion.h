#pragma once
// A rotation as a unit quaternion. Euler angles are in degrees and applied z first, then x, then y, so
// Euler(x, y, z) == AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward). A positive angle turns
// clockwise when looking along the axis: Euler(0, 90, 0) * forward == right.
#include "engine/core/Vector3.h"

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    // Defaults to the identity so that an unset rotation means "unrotated".
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static const Quaternion identity;

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
    // The Euler angles that rebuild this rotation, each in [0, 360); x is kept within 90 of 0 (read as
    // [0, 90] or [270, 360)). At the poles (x at +-90) the whole turn about y goes to y and z is 0.
    Vector3 eulerAngles() const;
    // The identity when the axis is (nearly) zero.
    static Quaternion AngleAxis(float angle, const Vector3& axis);
    // Angle in degrees in [0, 360]; the identity gives angle 0 about (1, 0, 0).
    void ToAngleAxis(float& angle, Vector3& axis) const;
    // The rotation whose forward is `forward` and whose up is as close to `upwards` as it can be. A zero
    // forward logs and gives the identity; an up along forward falls back to FromToRotation(forward axis).
    static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::up);
    // The shortest rotation turning `from` onto `to`.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    static Quaternion Inverse(const Quaternion& q);
    static float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // The angle in degrees between two rotations, in [0, 180].
    static float Angle(const Quaternion& a, const Quaternion& b);
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Component-wise interpolation along the shorter way, normalised; t clamped.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
    // The identity when the quaternion has (nearly) no length.
    static Quaternion Normalize(const Quaternion& q);
    Quaternion normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }

    // Applies rhs first, then lhs.
    friend Quaternion operator*(const Quaternion& lhs, const Quaternion& rhs) {
        return {lhs.w * rhs.x + lhs.x * rhs.w + lhs.y * rhs.z - lhs.z * rhs.y,
                lhs.w * rhs.y + lhs.y * rhs.w + lhs.z * rhs.x - lhs.x * rhs.z,
                lhs.w * rhs.z + lhs.z * rhs.w + lhs.x * rhs.y - lhs.y * rhs.x,
                lhs.w * rhs.w - lhs.x * rhs.x - lhs.y * rhs.y - lhs.z * rhs.z};
    }
    friend Vector3 operator*(const Quaternion& rotation, const Vector3& point);
    Quaternion& operator*=(const Quaternion& rhs) { return *this = *this * rhs; }
    // Equal when the rotations are (nearly) the same; q and -q compare unequal.
    friend bool operator==(const Quaternion& a, const Quaternion& b) { return Dot(a, b) > 0.999999f; }
    friend bool operator!=(const Quaternion& a, const Quaternion& b) { return !(a == b); }
};

inline const Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace engine
