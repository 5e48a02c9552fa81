/*
 * Implements the longer Vector3 operations: indexing, angles, projection, rotation and smoothed
 * motion. The turning functions first divide by length and then share RotateAbout and
 * AnyPerpendicular, which expect unit vectors. Inputs too short or too nearly parallel for a
 * rotation axis fall back to straight-line movement. Nothing is kept between calls but a scratch
 * float per thread; SmoothDamp keeps its velocity in a variable of the caller.
 */
#include "engine/core/Vector3.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

// Below this length a vector has no usable direction.
constexpr float kSmallLength = 0.00001f;

// Gives a bad index something to refer to. It is zeroed on each call, so a value written through
// an earlier bad index is not read back, and being thread-local it is not shared between threads.
float& Scratch() {
    thread_local float scratch = 0.0f;
    scratch = 0.0f;
    return scratch;
}

// Rotates v about the unit axis by angle radians (positive turns clockwise looking along the axis).
Vector3 RotateAbout(const Vector3& v, const Vector3& axis, float angle) {
    // Rodrigues' formula: cosine and sine turn the part across the axis, and the last term
    // restores the part along it. Turning (1, 0, 0) about (0, 1, 0) by a quarter turn gives (0, 0,
    // -1). A non-unit axis would distort the length.
    const float c = math::Cos(angle);
    const float s = math::Sin(angle);
    return v * c + Vector3::Cross(axis, v) * s + axis * (Vector3::Dot(axis, v) * (1.0f - c));
}

// Some unit vector perpendicular to the unit vector n.
Vector3 AnyPerpendicular(const Vector3& n) {
    constexpr float kOneOverSqrt2 = 0.70710678f;
    // The branch keeps the root away from zero. With |z| above 0.7071, y² + z² exceeds 0.5;
    // otherwise x² + y² is about 0.5 or more. For (0, 0, 1) the result is (0, -1, 0).
    if (math::Abs(n.z) > kOneOverSqrt2) {
        const float k = 1.0f / math::Sqrt(n.y * n.y + n.z * n.z);
        return {0.0f, -n.z * k, n.y * k};
    }
    const float k = 1.0f / math::Sqrt(n.x * n.x + n.y * n.y);
    return {-n.y * k, n.x * k, 0.0f};
}

// Moves a length toward another by at most maxDelta.
float MoveLength(float from, float to, float maxDelta) {
    // Capping the step by the gap prevents overshoot: from 5 to 3 gives 4 with maxDelta 1, and 3
    // with maxDelta 4.
    const float delta = to - from;
    if (delta > 0.0f) return from + math::Min(delta, maxDelta);
    return from - math::Min(-delta, maxDelta);
}

}  // namespace

float& Vector3::operator[](int index) {
    if (index == 0) return x;
    if (index == 1) return y;
    if (index == 2) return z;
    Log::Error("Invalid Vector3 index!");
    return Scratch();
}

float Vector3::operator[](int index) const {
    // Shares the index checks of the other overload; the reference is only read, so the const
    // object is not changed.
    return const_cast<Vector3&>(*this)[index];
}

Vector3 Vector3::normalized() const {
    const float mag = magnitude();
    if (mag > kSmallLength) return *this / mag;
    return zero;
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 delta = target - current;
    const float sqDist = delta.sqrMagnitude();
    // A zero gap is tested separately because the code below divides by the distance. A negative
    // maxDistanceDelta skips the second test and moves away: from the origin with target (10, 0,
    // 0), -1 gives (-1, 0, 0).
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta))
        return target;
    const float dist = math::Sqrt(sqDist);
    return current + delta / dist * maxDistanceDelta;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    const float denominator = math::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1, where the arc cosine would be NaN.
    const float dot = math::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return math::Acos(dot) * math::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // Only the sign of the dot product is used, so axis need not be a unit vector. From right to
    // forward the cross product is (0, -1, 0), which gives -90 about up.
    return Angle(from, to) * math::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::ClampMagnitude(const Vector3& vector, float maxLength) {
    const float sqrMag = vector.sqrMagnitude();
    // A zero vector also leaves here, so the division below has a non-zero length.
    if (sqrMag <= maxLength * maxLength) return vector;
    const float mag = math::Sqrt(sqrMag);
    return vector / mag * maxLength;
}

Vector3 Vector3::Project(const Vector3& vector, const Vector3& onNormal) {
    const float sqrMag = Dot(onNormal, onNormal);
    if (sqrMag < math::Epsilon) return zero;
    // Dividing by the squared length lets onNormal have another length than 1: (3, 4, 0) onto (2,
    // 0, 0) gives (3, 0, 0).
    return onNormal * Dot(vector, onNormal) / sqrMag;
}

Vector3 Vector3::ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal) {
    const float sqrMag = Dot(planeNormal, planeNormal);
    // Returns the whole vector where Project returns zero, so the two parts still add up to the
    // input.
    if (sqrMag < math::Epsilon) return vector;
    return vector - planeNormal * Dot(vector, planeNormal) / sqrMag;
}

Vector3 Vector3::Reflect(const Vector3& inDirection, const Vector3& inNormal) {
    // Expects a unit normal: (1, -1, 0) against (0, 1, 0) gives factor 2 and the result (1, 1, 0).
    const float factor = -2.0f * Dot(inNormal, inDirection);
    return factor * inNormal + inDirection;
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
    return SlerpUnclamped(a, b, math::Clamp01(t));
}

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    const float aMag = a.magnitude();
    const float bMag = b.magnitude();
    if (aMag < kSmallLength || bMag < kSmallLength) return LerpUnclamped(a, b, t);
    const float length = math::LerpUnclamped(aMag, bMag, t);
    const float dot = Dot(a, b) / (aMag * bMag);
    // Nearly parallel vectors have a cross product too short to give a dependable axis, and a
    // straight blend is almost the same there.
    if (dot > 1.0f - kSmallLength) return LerpUnclamped(a, b, t);
    const Vector3 aUnit = a / aMag;
    // Opposite vectors have no single turning plane, so one perpendicular axis is picked; t = 0.5
    // then gives a quarter turn.
    if (dot < -1.0f + kSmallLength)
        return RotateAbout(aUnit, AnyPerpendicular(aUnit), math::PI * t) * length;
    const Vector3 axis = Cross(a, b).normalized();
    return RotateAbout(aUnit, axis, math::Acos(dot) * t) * length;
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    const float currentMag = current.magnitude();
    const float targetMag = target.magnitude();
    if (currentMag <= kSmallLength || targetMag <= kSmallLength)
        return MoveTowards(current, target, maxMagnitudeDelta);
    const Vector3 currentUnit = current / currentMag;
    const Vector3 targetUnit = target / targetMag;
    const float dot = Dot(currentUnit, targetUnit);
    if (dot > 1.0f - kSmallLength) return MoveTowards(current, target, maxMagnitudeDelta);
    const float length = MoveLength(currentMag, targetMag, maxMagnitudeDelta);
    if (dot < -1.0f + kSmallLength)
        return RotateAbout(currentUnit, AnyPerpendicular(currentUnit), maxRadiansDelta) * length;
    // The nearly parallel and nearly opposite cases have returned, so the arc cosine is defined
    // and the cross product has a usable length.
    const float angle = math::Acos(dot);
    const Vector3 axis = Cross(currentUnit, targetUnit).normalized();
    // Taking the smaller angle stops the turn at the target direction.
    return RotateAbout(currentUnit, axis, math::Min(maxRadiansDelta, angle)) * length;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, Vector3 target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    // The floor keeps omega finite: a smoothTime of 0 becomes 0.0001, so omega is 20000.
    smoothTime = math::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates e^-x without calling an exponential: x = 1 gives 1 / 2.715, about 0.368. It
    // stays within 0..1 for any x of 0 or more, so a long frame does not blow up the motion.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    // target is moved below when the distance is capped, so the overshoot test needs the original.
    const Vector3 originalTo = target;
    // Limits speed by limiting the distance considered: maxSpeed 10 and smoothTime 0.5 allow 5
    // units.
    const float maxChange = maxSpeed * smoothTime;
    const float sqrMag = change.sqrMagnitude();
    if (sqrMag > maxChange * maxChange) change = change / math::Sqrt(sqrMag) * maxChange;
    target = current - change;
    // Must use the old velocity, so it is computed before the next line overwrites it.
    const Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    Vector3 output = target + (change + temp) * exp;
    // Passing the target stops there with no velocity left.
    if (Dot(originalTo - current, output - originalTo) > 0.0f) {
        output = originalTo;
        currentVelocity = zero;
    }
    return output;
}

}  // namespace engine
