/*
 * Implements the larger Vector2 operations: indexing, limiting length, angles and movement towards
 * a target. Lengths are compared as squares where possible, and near-zero lengths are handled
 * before dividing.
 */
#include "engine/core/Vector2.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

// Gives a bad index something to refer to. It is zeroed at each call so an earlier stray write is
// not read back, and is separate for each thread.
float& Scratch() {
    thread_local float scratch = 0.0f;
    scratch = 0.0f;
    return scratch;
}

}  // namespace

float& Vector2::operator[](int index) {
    if (index == 0) return x;
    if (index == 1) return y;
    Log::Error("Invalid Vector2 index!");
    return Scratch();
}

float Vector2::operator[](int index) const {
    // Dropping const is harmless here because the other overload only selects a reference and the
    // value is returned by copy.
    return const_cast<Vector2&>(*this)[index];
}

Vector2 Vector2::normalized() const {
    const float mag = magnitude();
    // Shorter vectors give zero, as their direction would be mostly rounding noise.
    if (mag > 1e-5f) return *this / mag;
    return zero;
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    const Vector2 delta = target - current;
    const float sqDist = delta.sqrMagnitude();
    // Also prevents overshoot and division by zero. From (0, 0) to (3, 4) with step 1, 25 is more
    // than 1, so the result is (0.6, 0.8); a negative step moves away from the target.
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta))
        return target;
    const float dist = math::Sqrt(sqDist);
    return current + delta / dist * maxDistanceDelta;
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    const float denominator = math::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the ratio just past 1, where the arc cosine is undefined.
    const float dot = math::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return math::Acos(dot) * math::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    // The sign is that of the cross product: from (1, 0) to (0, 1) gives +90, the reverse -90.
    return Angle(from, to) * math::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::ClampMagnitude(const Vector2& vector, float maxLength) {
    const float sqrMag = vector.sqrMagnitude();
    if (sqrMag <= maxLength * maxLength) return vector;
    const float mag = math::Sqrt(sqrMag);
    return vector / mag * maxLength;
}

Vector2 Vector2::Reflect(const Vector2& inDirection, const Vector2& inNormal) {
    // Expects a unit normal: (1, -1) against (0, 1) gives factor 2 and the result (1, 1).
    const float factor = -2.0f * Dot(inNormal, inDirection);
    return factor * inNormal + inDirection;
}

// Moves like a critically damped spring. The caller keeps currentVelocity between calls; with
// deltaTime 0 the position and velocity stay as they are, barring rounding.
Vector2 Vector2::SmoothDamp(const Vector2& current, Vector2 target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = math::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates e^-x without calling exp: x = 1 gives 1 / 2.715, about 0.368.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector2 change = current - target;
    const Vector2 originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    const float sqrMag = change.sqrMagnitude();
    if (sqrMag > maxChange * maxChange) change = change / math::Sqrt(sqrMag) * maxChange;
    // Shifts the working target to match the limited change, so the motion still starts at
    // current; originalTo keeps the real one.
    target = current - change;
    const Vector2 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    Vector2 output = target + (change + temp) * exp;
    // Passing the target stops there with no velocity left.
    if (Dot(originalTo - current, output - originalTo) > 0.0f) {
        output = originalTo;
        currentVelocity = zero;
    }
    return output;
}

}  // namespace engine
