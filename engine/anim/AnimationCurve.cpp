/*
 * Builds keyframe curves and evaluates them at a time. The factory functions go through
 * FromPoints, which sorts the points and derives tangents from neighbouring slopes; Evaluate then
 * finds the two keys around a time and interpolates between them. Everything depends on the keys
 * being in time order, which the constructor and AddKey maintain.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Keys at the same time have no slope; 0 avoids a division by zero.
float Slope(const Keyframe& a, const Keyframe& b) {
    const float span = b.time - a.time;
    return span > 0.0f ? (b.value - a.value) / span : 0.0f;
}

float HermiteSegment(const Keyframe& a, const Keyframe& b, float time) {
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    // One infinite tangent on either side makes the whole segment a step. It must be caught before
    // the polynomial, where infinity would spoil the result.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    const float t = (time - a.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float h00 = 2 * t3 - 3 * t2 + 1;
    const float h10 = t3 - 2 * t2 + t;
    const float h01 = -2 * t3 + 3 * t2;
    const float h11 = t3 - t2;
    // Tangents are per second while t runs from 0 to 1, hence the factor `span`. From (0, 0) to
    // (1, 10) with both tangents 10, t = 0.25 gives 1.40625 + 1.5625 - 0.46875 = 2.5, a straight
    // line.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // The stable sort keeps keys of equal time in the order given.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::FromPoints(const std::vector<std::pair<float, float>>& points,
                                          CurveInterpolation interpolation) {
    std::vector<Keyframe> keys;
    keys.reserve(points.size());
    for (const auto& [time, value] : points) keys.push_back({time, value, 0.0f, 0.0f});
    // Sorting comes before the loop because each tangent is taken from the neighbours in time.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    const std::size_t n = keys.size();
    for (std::size_t i = 0; i < n; ++i) {
        Keyframe& k = keys[i];
        const float before = i > 0 ? Slope(keys[i - 1], k) : 0.0f;
        const float after = i + 1 < n ? Slope(k, keys[i + 1]) : 0.0f;
        switch (interpolation) {
            case CurveInterpolation::Linear:
                k.inTangent = before;
                k.outTangent = after;
                break;
            case CurveInterpolation::Smooth: {
                // Flat at the ends; elsewhere the mean of both neighbouring slopes.
                const bool inner = i > 0 && i + 1 < n;
                // For points (0, 0), (1, 2), (3, 2) the slopes are 2 and 0, so the middle key gets
                // tangent 1.
                k.inTangent = k.outTangent = inner ? (before + after) * 0.5f : 0.0f;
                break;
            }
            case CurveInterpolation::Constant:
                k.inTangent = k.outTangent = INFINITY;
                break;
        }
    }
    return AnimationCurve(std::move(keys));
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return FromPoints({{timeStart, valueStart}, {timeEnd, valueEnd}}, CurveInterpolation::Linear);
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Both keys are end keys, so both tangents are flat and the curve starts and stops gently.
    return FromPoints({{timeStart, valueStart}, {timeEnd, valueEnd}}, CurveInterpolation::Smooth);
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return FromPoints({{timeStart, value}, {timeEnd, value}}, CurveInterpolation::Constant);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The two range checks above mean `next` is neither the first key nor past the last. Where
    // keys inside the curve share a time, the last of them supplies the value at that time.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    return HermiteSegment(*(next - 1), *next, time);
}

void AnimationCurve::AddKey(const Keyframe& key) {
    // A key added at an existing time goes behind the one already there and replaces nothing.
    const auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
    keys_.insert(at, key);
}

float AnimationCurve::endTime() const {
    return keys_.empty() ? 0.0f : keys_.back().time;
}

}  // namespace engine
