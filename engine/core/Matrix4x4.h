#pragma once
// A 4x4 float matrix acting on column vectors (M * v), stored column-major. Element (row, col) lives at
// m[col * 4 + row]; products compose right to left, so (A * B) applies B first.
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
