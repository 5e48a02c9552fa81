#pragma once
// A float curve over time made of keyframes. Between two keys the curve is a cubic Hermite segment
// built from the keys' tangents, so linear, smooth and stepped curves are all the same evaluation.
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    // Slopes (value per second) entering and leaving the key; infinite holds the value (a step).
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// How tangents are derived when keys are given without them.
enum class CurveInterpolation { Linear, Smooth, Constant };

class AnimationCurve {
  public:
    AnimationCurve() = default;
    // Keys are sorted by time; tangents are taken as given.
    explicit AnimationCurve(std::vector<Keyframe> keys);
    // Keys from (time, value) pairs with tangents derived by `interpolation`.
    static AnimationCurve FromPoints(const std::vector<std::pair<float, float>>& points,
                                     CurveInterpolation interpolation);
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // Value at `time`; before the first key and after the last the end values hold. Empty reads 0.
    float Evaluate(float time) const;
    void AddKey(const Keyframe& key);
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }
    // Time of the last key (0 when empty).
    float endTime() const;

  private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
