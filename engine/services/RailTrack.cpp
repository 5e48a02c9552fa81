/*
 * Builds a closed curve through the control points and answers queries by distance along it.
 * SetPoints walks the spline once and stores sample points with their running distances; Sample
 * wraps the distance, searches that table and interpolates linearly, without evaluating the spline
 * again. The two tables have to stay the same length and in step, since one index serves both.
 */
#include "engine/services/RailTrack.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// The floor of 1e-4 keeps neighbouring knots apart when two points coincide; Curve divides by the
// differences between them.
float Knot(float previous, const Vector3& a, const Vector3& b) {
    // Centripetal parameterisation: the square root of the chord length.
    return previous + std::max(std::sqrt(Vector3::Distance(a, b)), 1e-4f);
}

}  // namespace

void RailTrack::SetPoints(std::vector<Vector3> points) {
    points_ = std::move(points);
    samples_.clear();
    distances_.clear();
    length_ = 0.0f;
    if (points_.size() < 3) {
        if (!points_.empty()) Log::Warning("RailTrack: a loop needs at least three points");
        return;
    }
    const int spans = static_cast<int>(points_.size());
    // Each span adds its samples after its start, and one extra entry opens the table: 4 points
    // give 4 * 32 + 1 = 129. The last sample falls on the first control point again, which closes
    // the loop.
    samples_.reserve(static_cast<std::size_t>(spans * kSamplesPerSpan + 1));
    distances_.reserve(samples_.capacity());
    samples_.push_back(Curve(0, 0.0f));
    distances_.push_back(0.0f);
    for (int span = 0; span < spans; ++span) {
        for (int i = 1; i <= kSamplesPerSpan; ++i) {
            const Vector3 next = Curve(span, static_cast<float>(i) / kSamplesPerSpan);
            length_ += Vector3::Distance(samples_.back(), next);
            samples_.push_back(next);
            distances_.push_back(length_);
        }
    }
}

Vector3 RailTrack::Curve(int span, float t) const {
    const int n = static_cast<int>(points_.size());
    // Indices wrap round the loop: with 4 points, span 0 runs from point 0 to point 1 and takes
    // points 3 and 2 as its outer neighbours. Adding n keeps the left operand of % from being
    // negative.
    const Vector3& p0 = points_[static_cast<std::size_t>((span - 1 + n) % n)];
    const Vector3& p1 = points_[static_cast<std::size_t>(span % n)];
    const Vector3& p2 = points_[static_cast<std::size_t>((span + 1) % n)];
    const Vector3& p3 = points_[static_cast<std::size_t>((span + 2) % n)];
    const float t0 = 0.0f;
    const float t1 = Knot(t0, p0, p1);
    const float t2 = Knot(t1, p1, p2);
    const float t3 = Knot(t2, p2, p3);
    // Maps t from 0..1 onto the knots of the middle pair, so t = 0 gives p1 and t = 1 gives p2.
    // The lines below blend the four points pairwise, in three rounds, down to one.
    const float u = t1 + (t2 - t1) * t;
    const Vector3 a1 = p0 * ((t1 - u) / (t1 - t0)) + p1 * ((u - t0) / (t1 - t0));
    const Vector3 a2 = p1 * ((t2 - u) / (t2 - t1)) + p2 * ((u - t1) / (t2 - t1));
    const Vector3 a3 = p2 * ((t3 - u) / (t3 - t2)) + p3 * ((u - t2) / (t3 - t2));
    const Vector3 b1 = a1 * ((t2 - u) / (t2 - t0)) + a2 * ((u - t0) / (t2 - t0));
    const Vector3 b2 = a2 * ((t3 - u) / (t3 - t1)) + a3 * ((u - t1) / (t3 - t1));
    return b1 * ((t2 - u) / (t2 - t1)) + b2 * ((u - t1) / (t2 - t1));
}

TrackPoint RailTrack::Sample(float distance) const {
    TrackPoint result;
    if (samples_.size() < 2 || length_ <= 0.0f) {
        if (!points_.empty()) {
            result.position = points_.front();
        } else if (transform()) {
            result.position = transform()->position();
        }
        return result;
    }
    // fmod keeps the sign of its argument, so a negative remainder is moved up by one lap: on a
    // track of length 100, -30 becomes 70. A distance that is not finite ends up at the start.
    float s = std::fmod(distance, length_);
    if (s < 0.0f) s += length_;
    if (!std::isfinite(s)) s = 0.0f;
    // Finds the first sample beyond s, the end of the segment holding it. The clamp keeps i - 1
    // and i inside the table when rounding leaves s equal to the full length.
    const auto upper = std::upper_bound(distances_.begin(), distances_.end(), s);
    std::size_t i = static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(
        upper - distances_.begin(), 1, static_cast<std::ptrdiff_t>(distances_.size() - 1)));
    const float d0 = distances_[i - 1];
    const float d1 = distances_[i];
    const float f = d1 > d0 ? (s - d0) / (d1 - d0) : 0.0f;
    result.position = Vector3::Lerp(samples_[i - 1], samples_[i], f);
    const Vector3 along = samples_[i] - samples_[i - 1];
    // A segment of zero length has no direction, so the default tangent stays.
    if (along.sqrMagnitude() > 0.0f) result.tangent = along.normalized();
    return result;
}

}  // namespace engine
