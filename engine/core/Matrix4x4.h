#pragma once
// A 4x4 float matrix acting on column vectors (M * v), stored column-major. Element (row, col) lives at
// m[col * 4 + row]; products compose right to left, so (A * B) applies B first.
//
// Camera space is the engine's left-handed one: x right, y up, looking along +z. The projections map
// it to clip space with x and y in [-w, w] (y up) and depth z in [0, w], w the distance along +z for
// a perspective and 1 for an orthographic projection.
#include <array>

#include "engine/core/Plane.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

struct Matrix4x4 {
    // Column-major elements; all zero by default.
    float m[16] = {};

    static const Matrix4x4 identity;
    static const Matrix4x4 zero;

    float operator()(int row, int col) const { return m[col * 4 + row]; }
    float& operator()(int row, int col) { return m[col * 4 + row]; }

    // Translation, then rotation, then scale, applied to a point in the reverse order (scale first).
    static Matrix4x4 TRS(const Vector3& pos, const Quaternion& rot, const Vector3& scale);
    static Matrix4x4 Translate(const Vector3& v) { return TRS(v, Quaternion::identity, Vector3::one); }
    static Matrix4x4 Rotate(const Quaternion& q) { return TRS(Vector3::zero, q, Vector3::one); }
    static Matrix4x4 Scale(const Vector3& v) { return TRS(Vector3::zero, Quaternion::identity, v); }

    // Camera space to clip space: vertical field of view in degrees, width over height, the near and
    // far distances along +z. Invalid values (no field of view, near not in front of far) give zero.
    static Matrix4x4 Perspective(float fieldOfView, float aspect, float zNear, float zFar);
    // Camera space to clip space for the box [left, right] x [bottom, top] x [zNear, zFar].
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // World to camera space for an eye at `from` looking at `to`, its up as close to `up` as it can
    // be (the inverse of the eye's placement).
    static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up = Vector3::up);

    // The six planes that bound what this world-to-clip matrix (projection * view) shows, normals
    // inward: left, right, bottom, top, near, far.
    std::array<Plane, 6> frustumPlanes() const;

    // With the projective divide by w.
    Vector3 MultiplyPoint(const Vector3& point) const;
    // Affine only: ignores the bottom row.
    Vector3 MultiplyPoint3x4(const Vector3& point) const;
    // Direction only: ignores the translation.
    Vector3 MultiplyVector(const Vector3& vector) const;

    float determinant() const;
    // The zero matrix when this one is singular.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b);
    friend bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }
};

inline const Matrix4x4 Matrix4x4::identity{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};
inline const Matrix4x4 Matrix4x4::zero{};

}  // namespace engine
