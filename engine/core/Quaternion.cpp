/*
 * Builds rotations from Euler angles, an axis, a view direction or a pair of vectors, blends
 * between them and applies them to points. Angles are in degrees at the interface and in radians
 * inside. Since q and -q are the same rotation, the blends and Angle look at the sign of the dot
 * product to take the shorter way. Most results pass through Normalize, while Euler products,
 * Inverse and the rotation of a point do not, so they rely on their inputs.
 */
#include "engine/core/Quaternion.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Below this length a vector has no usable direction.
constexpr float kSmallLength = 0.00001f;

Quaternion Scaled(const Quaternion& q, float s) {
    return {q.x * s, q.y * s, q.z * s, q.w * s};
}

Quaternion Sum(const Quaternion& a, const Quaternion& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}

// The quaternion of the rotation matrix whose columns are the unit vectors right, up and forward.
Quaternion FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward) {
    const float m00 = right.x, m01 = up.x, m02 = forward.x;
    const float m10 = right.y, m11 = up.y, m12 = forward.y;
    const float m20 = right.z, m21 = up.z, m22 = forward.z;
    // The trace equals 4w² - 1, so a positive one means w is large enough to divide by; otherwise
    // the largest of x, y and z is used. In each branch s is four times the chosen component,
    // which keeps it well away from zero. The identity has trace 3, so s = 4 and w = 1.
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = math::Sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = math::Sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = math::Sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = math::Sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}

// Angle in radians wrapped to degrees in [0, 360).
float ToDegrees360(double radians) {
    // fmod keeps the sign, hence the added turn: -90 becomes 270.
    double degrees = std::fmod(radians * (180.0 / 3.14159265358979323846), 360.0);
    if (degrees < 0.0) degrees += 360.0;
    const float result = static_cast<float>(degrees);
    // A tiny negative angle such as -1e-9 plus 360 rounds up to 360 as a float, which would break
    // the half-open range.
    return result >= 360.0f ? 0.0f : result;
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    const float half = math::Deg2Rad * 0.5f;
    const Quaternion qx{math::Sin(x * half), 0.0f, 0.0f, math::Cos(x * half)};
    const Quaternion qy{0.0f, math::Sin(y * half), 0.0f, math::Cos(y * half)};
    const Quaternion qz{0.0f, 0.0f, math::Sin(z * half), math::Cos(z * half)};
    // The rightmost factor acts first: a vector is turned about z, then x, then y. eulerAngles
    // undoes exactly this order.
    return (qy * qx) * qz;
}

Vector3 Quaternion::eulerAngles() const {
    // Worked in double from the half-angle sums, which stay well-conditioned near the poles where the
    // matrix entries for y and z vanish together.
    const double len = std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w);
    if (len == 0.0 || !std::isfinite(len)) return Vector3::zero;
    const double qx = x / len, qy = y / len, qz = z / len, qw = w / len;
    const double sinX = 2.0 * (qw * qx - qy * qz);
    const double m02 = 2.0 * (qx * qz + qw * qy);
    const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    // The root is the cosine of x, as m02 and m22 are that cosine times the sine and cosine of y.
    // This keeps x between -90 and 90 before wrapping, so -30 comes out as 330.
    const double ax = std::atan2(sinX, std::sqrt(m02 * m02 + m22 * m22));
    // (y - z) / 2 and (y + z) / 2 are the arguments of these pairs; each pair shrinks to nothing at
    // one pole (x = -90 and x = +90), where that sum is lost and z is taken as 0.
    const double diffC = qw + qx, diffS = qy - qz;
    const double sumC = qw - qx, sumS = qy + qz;
    constexpr double kPole = 1e-5;
    // Doubling gives these angles modulo 720 degrees, so half their sum or difference is still
    // right modulo 360. For y = 30 and z = 10 they are 20 and 40, which give back 30 and 10.
    const double yMinusZ = 2.0 * std::atan2(diffS, diffC);
    const double yPlusZ = 2.0 * std::atan2(sumS, sumC);
    // At x = +90 only y - z is determined. Euler(90, 30, 10) comes back as (90, 20, 0), the same
    // rotation.
    if (std::hypot(sumC, sumS) < kPole) return {ToDegrees360(ax), ToDegrees360(yMinusZ), 0.0f};
    if (std::hypot(diffC, diffS) < kPole) return {ToDegrees360(ax), ToDegrees360(yPlusZ), 0.0f};
    return {ToDegrees360(ax), ToDegrees360((yPlusZ + yMinusZ) * 0.5), ToDegrees360((yPlusZ - yMinusZ) * 0.5)};
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    const float mag = axis.magnitude();
    // The axis need not have unit length, but one too short to give a direction means no rotation,
    // whatever the angle.
    if (mag < kSmallLength) return identity;
    const Vector3 unit = axis / mag;
    const float half = angle * math::Deg2Rad * 0.5f;
    const float s = math::Sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, math::Cos(half)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    const Quaternion q = normalized();
    // Rounding can push w slightly past 1, where Acos and the root below would give NaN.
    const float cw = math::Clamp(q.w, -1.0f, 1.0f);
    angle = 2.0f * math::Acos(cw) * math::Rad2Deg;
    const float s = math::Sqrt(1.0f - cw * cw);
    // s is the sine of the half angle. Near 0 or 360 degrees it vanishes and the axis is
    // arbitrary, so a fixed one is returned.
    if (s > 0.0001f) {
        axis = Vector3{q.x, q.y, q.z} / s;
        return;
    }
    axis = Vector3::right;
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    const float mag = forward.magnitude();
    if (mag < kSmallLength) {
        Log::Info("Look rotation viewing vector is zero");
        return identity;
    }
    const Vector3 f = forward / mag;
    const Vector3 side = Vector3::Cross(upwards, f);
    const float sideMag = side.magnitude();
    // The up vector is zero or parallel to the view and fixes no roll, so the shortest turn from
    // +z is used.
    if (sideMag < kSmallLength) return FromToRotation(Vector3::forward, f);
    const Vector3 r = side / sideMag;
    // Up is rebuilt from the other two axes: the result looks exactly along forward and only leans
    // towards upwards.
    return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a == Vector3::zero || b == Vector3::zero) return identity;
    const float d = Vector3::Dot(a, b);
    if (d >= 1.0f - 1e-6f) return identity;
    if (d <= -1.0f + 1e-6f) {
        // Opposite vectors have a zero cross product, so any perpendicular axis serves for the
        // half turn. Crossing with right fails only when a lies along it, and then up takes over.
        // AngleAxis normalises the axis.
        Vector3 axis = Vector3::Cross(Vector3::right, a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up, a);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(a, b);
    // This is the wanted quaternion times 2cos(half angle), so normalising is enough and no
    // trigonometry is needed. At 90 degrees c has length 1 and w is 1; both become 0.7071.
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    const float sqr = Dot(q, q);
    if (sqr < math::Epsilon) return identity;
    // Dividing by the squared length also inverts quaternions that are not unit: w = 2 alone gives
    // 0.5.
    return {-q.x / sqr, -q.y / sqr, -q.z / sqr, q.w / sqr};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    const float dot = math::Min(math::Abs(Dot(a, b)), 1.0f);
    // Acos is imprecise this close to 1, so rotations less than about 0.16 degrees apart count as
    // equal.
    return dot > 0.999999f ? 0.0f : math::Acos(dot) * 2.0f * math::Rad2Deg;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, math::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    float dot = Dot(a, b);
    Quaternion target = b;
    if (dot < 0.0f) {
        dot = -dot;
        target = Scaled(b, -1.0f);
    }
    // Nearly parallel: the sine ratio loses precision and a normalised lerp is indistinguishable.
    if (dot > 0.95f) return Normalize(Sum(a, Scaled(Sum(target, Scaled(a, -1.0f)), t)));
    // The dot is at most 0.95 here, so the sine stays above 0.3. For rotations 90 degrees apart
    // this angle is 45 degrees, and t = 0.5 weights both ends by 0.541.
    const float angle = math::Acos(dot);
    const float invSin = 1.0f / math::Sin(angle);
    return Normalize(Sum(Scaled(a, math::Sin((1.0f - t) * angle) * invSin),
                         Scaled(target, math::Sin(t * angle) * invSin)));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, math::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const Quaternion target = Dot(a, b) < 0.0f ? Scaled(b, -1.0f) : b;
    return Normalize(Sum(a, Scaled(Sum(target, Scaled(a, -1.0f)), t)));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Avoids dividing by zero below and lands exactly on the target.
    if (angle == 0.0f) return to;
    // For 90 degrees to go and a step of 30, t is 1/3. The cap at 1 prevents overshoot; a negative
    // step gives a negative t and turns away from the target.
    return SlerpUnclamped(from, to, math::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    const float mag = math::Sqrt(Dot(q, q));
    // A zero quaternion becomes the identity instead of dividing by zero.
    if (mag < math::Epsilon) return identity;
    return Scaled(q, 1.0f / mag);
}

Vector3 operator*(const Quaternion& rotation, const Vector3& point) {
    // Same matrix terms as Matrix4x4::TRS without the scale, so the quaternion must have unit
    // length here too.
    const float x = rotation.x * 2.0f;
    const float y = rotation.y * 2.0f;
    const float z = rotation.z * 2.0f;
    const float xx = rotation.x * x, yy = rotation.y * y, zz = rotation.z * z;
    const float xy = rotation.x * y, xz = rotation.x * z, yz = rotation.y * z;
    const float wx = rotation.w * x, wy = rotation.w * y, wz = rotation.w * z;
    return {(1.0f - (yy + zz)) * point.x + (xy - wz) * point.y + (xz + wy) * point.z,
            (xy + wz) * point.x + (1.0f - (xx + zz)) * point.y + (yz - wx) * point.z,
            (xz - wy) * point.x + (yz + wx) * point.y + (1.0f - (xx + yy)) * point.z};
}

}  // namespace engine
