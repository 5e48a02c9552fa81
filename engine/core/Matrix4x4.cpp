/*
 * Builds the engine's transforms (placement, projection, view) and applies, combines and inverts
 * them. World points go through LookAt, then Perspective or Ortho, and the product of those two is
 * what frustumPlanes takes apart. Determinant and inverse share one cofactor expansion done in
 * double. Bad projection input and singular matrices yield the zero matrix instead of an error, so
 * a caller that cares has to compare with zero.
 */
#include "engine/core/Matrix4x4.h"

#include <cmath>

#include "engine/core/Scalar.h"

namespace engine {
namespace {

// Cofactor expansion in double, so that deep hierarchies of small scales keep their precision.
struct Cofactors {
    // Already transposed, in the same column-major order as the source: c[i] / det is element i of
    // the inverse.
    double c[16];
    double det;
};

Cofactors Adjugate(const Matrix4x4& matrix) {
    double a[16];
    for (int i = 0; i < 16; ++i) a[i] = matrix.m[i];
    Cofactors r{};
    double* inv = r.c;
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Row 0 of the adjugate times column 0 of the source. This reuses the cofactors above, so the
    // determinant costs four more products.
    r.det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    return r;
}

}  // namespace

Matrix4x4 Matrix4x4::TRS(const Vector3& pos, const Quaternion& rot, const Vector3& scale) {
    // Doubling first makes every product below carry the factor 2 of the rotation formula. The
    // quaternion must have unit length, or the result also scales and skews. For 90 degrees about
    // y, y = w = 0.7071, so yy = wy = 1 and column 2 becomes (1, 0, 0): +z turns to +x.
    const float x = rot.x * 2.0f, y = rot.y * 2.0f, z = rot.z * 2.0f;
    const float xx = rot.x * x, yy = rot.y * y, zz = rot.z * z;
    const float xy = rot.x * y, xz = rot.x * z, yz = rot.y * z;
    const float wx = rot.w * x, wy = rot.w * y, wz = rot.w * z;
    Matrix4x4 r;
    // Each scale factor multiplies a whole column, which is what makes the scale act before the
    // rotation.
    r(0, 0) = (1.0f - (yy + zz)) * scale.x;
    r(1, 0) = (xy + wz) * scale.x;
    r(2, 0) = (xz - wy) * scale.x;
    r(0, 1) = (xy - wz) * scale.y;
    r(1, 1) = (1.0f - (xx + zz)) * scale.y;
    r(2, 1) = (yz + wx) * scale.y;
    r(0, 2) = (xz + wy) * scale.z;
    r(1, 2) = (yz - wx) * scale.z;
    r(2, 2) = (1.0f - (xx + yy)) * scale.z;
    r(0, 3) = pos.x;
    r(1, 3) = pos.y;
    r(2, 3) = pos.z;
    r(3, 3) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fieldOfView, float aspect, float zNear, float zFar) {
    const float half = fieldOfView * 0.5f * math::Deg2Rad;
    // The comparisons are negated so that NaN fails them too and ends up as the zero matrix.
    if (!(half > 0.0f) || !(half < math::PI * 0.5f) || !(aspect > 0.0f) || !(zNear > 0.0f) || !(zFar > zNear))
        return zero;
    const float f = 1.0f / std::tan(half);
    Matrix4x4 r;
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    // With w = z from the bottom row, these two terms map near to 0 and far to 1. For near 1 and
    // far 5 they are 1.25 and -1.25: z = 1 gives 0 / 1 = 0, and z = 5 gives 5 / 5 = 1.
    r(2, 2) = zFar / (zFar - zNear);
    r(2, 3) = -zNear * zFar / (zFar - zNear);
    r(3, 2) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    // Only an empty extent is refused, as it would divide by zero. Swapped bounds pass and mirror
    // that axis.
    if (right == left || top == bottom || zFar == zNear) return zero;
    Matrix4x4 r;
    // Scale and offset together map the box edges to -1 and 1. For left 0 and right 4 they are 0.5
    // and -1, so x = 0 gives -1 and x = 4 gives 1.
    r(0, 0) = 2.0f / (right - left);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 2) = 1.0f / (zFar - zNear);
    r(2, 3) = -zNear / (zFar - zNear);
    r(3, 3) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
    const Vector3 forward = (to - from).normalized();
    // Without a view direction there are no axes to build, so only the shift of the eye to the
    // origin is left.
    if (forward == Vector3::zero) return Translate(-from);
    Vector3 right = Vector3::Cross(up, forward).normalized();
    // An up along the view: any right-angled right will do.
    if (right == Vector3::zero)
        right =
            Vector3::Cross(std::fabs(forward.y) < 0.9f ? Vector3::up : Vector3::right, forward).normalized();
    // Both inputs are perpendicular unit vectors, so this one has unit length without normalising.
    const Vector3 trueUp = Vector3::Cross(forward, right);
    Matrix4x4 r;
    // The camera axes go in as rows, not columns: the transpose of a rotation is its inverse. The
    // last column then takes the eye itself to the origin.
    const Vector3 rows[3] = {right, trueUp, forward};
    for (int i = 0; i < 3; ++i) {
        r(i, 0) = rows[i].x;
        r(i, 1) = rows[i].y;
        r(i, 2) = rows[i].z;
        r(i, 3) = -Vector3::Dot(rows[i], from);
    }
    r(3, 3) = 1.0f;
    return r;
}

std::array<Plane, 6> Matrix4x4::frustumPlanes() const {
    const Matrix4x4& a = *this;
    // A visible point has -w <= x <= w, -w <= y <= w and 0 <= z <= w in clip space. Each
    // inequality is a sum or difference of matrix rows applied to the point: x >= -w becomes r3 +
    // r0, x <= w becomes r3 - r0. Since depth starts at 0 and not at -w, the near plane is r2
    // alone.
    auto row = [&](int i) { return std::array<float, 4>{a(i, 0), a(i, 1), a(i, 2), a(i, 3)}; };
    const auto r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    auto make = [](const std::array<float, 4>& p) {
        const Vector3 n(p[0], p[1], p[2]);
        const float length = n.magnitude();
        // Rows without a direction, as in the zero matrix, give a plane at distance 0 from every
        // point instead of a division by zero.
        if (!(length > 0.0f)) return Plane(Vector3::zero, 0.0f);
        // Dividing the offset by the same length keeps the plane in place and makes its distances
        // true world distances.
        return Plane(n / length, p[3] / length);
    };
    auto add = [](const std::array<float, 4>& x, const std::array<float, 4>& y, float s) {
        return std::array<float, 4>{x[0] + s * y[0], x[1] + s * y[1], x[2] + s * y[2], x[3] + s * y[3]};
    };
    return {make(add(r3, r0, 1.0f)),
            make(add(r3, r0, -1.0f)),
            make(add(r3, r1, 1.0f)),
            make(add(r3, r1, -1.0f)),
            make(r2),
            make(add(r3, r2, -1.0f))};
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    // For matrices from TRS the bottom row is (0, 0, 0, 1), so w is 1 and the cheaper
    // MultiplyPoint3x4 gives the same result.
    const Vector3 affine = MultiplyPoint3x4(p);
    const float w = (*this)(3, 0) * p.x + (*this)(3, 1) * p.y + (*this)(3, 2) * p.z + (*this)(3, 3);
    const float invW = 1.0f / w;
    return affine * invW;
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
            a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
            a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
}

// Scale still applies, so a unit direction may come back with another length.
Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z, a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, col);
            r(row, col) = sum;
        }
    return r;
}

// Exact comparison without tolerance: 0 equals -0, and a matrix holding NaN is unequal even to
// itself.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 16; ++i)
        if (a.m[i] != b.m[i]) return false;
    return true;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) r(col, row) = (*this)(row, col);
    return r;
}

float Matrix4x4::determinant() const {
    // Rounding to float can lose a tiny determinant that inverse still works with: a uniform scale
    // of 1e-16 has 1e-48, which becomes 0 here. Don't use this as the test for invertibility.
    return static_cast<float>(Adjugate(*this).det);
}

Matrix4x4 Matrix4x4::inverse() const {
    const Cofactors cof = Adjugate(*this);
    // Only an exact zero or a non-finite determinant is refused, so a nearly singular matrix still
    // yields an inverse, with very large elements.
    if (cof.det == 0.0 || !std::isfinite(cof.det)) return zero;
    Matrix4x4 r;
    for (int i = 0; i < 16; ++i) r.m[i] = static_cast<float>(cof.c[i] / cof.det);
    return r;
}

}  // namespace engine
