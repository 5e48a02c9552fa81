/*
 * Maps a tween's linear fraction to an eased one. Evaluate clamps the input, then picks a formula
 * by enumerator. Most families define only their accelerating half, from which Out and InOut build
 * the other two variants; bounce starts from its decelerating form instead, and sine has direct
 * formulas. Nothing holds state, so calls may come in any order.
 */
#include "engine/anim/Ease.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// Four parabolas that meet at 1, where the value touches the target. As n equals d squared, the
// first arc reaches 1 at t = 1/d; the later ones dip to 0.75, 0.9375 and 0.984375 at their
// middles.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InOut(float (*in)(float), float t) {
    return t < 0.5f ? in(t * 2.0f) * 0.5f : 1.0f - in((1.0f - t) * 2.0f) * 0.5f;
}

float InSine(float t) {
    return 1.0f - std::cos(t * kPi * 0.5f);
}
float InQuad(float t) {
    return t * t;
}
float InCubic(float t) {
    return t * t * t;
}
float InQuart(float t) {
    return t * t * t * t;
}
float InExpo(float t) {
    // The power alone would start at 2^-10, about 0.001, instead of 0.
    return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
}
float InCirc(float t) {
    return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
}
float InBack(float t) {
    constexpr float s = EaseFunctions::kBackOvershoot;
    // Negative until t passes s / (s + 1), about 0.63, which is the pull back before the start
    // value.
    return t * t * ((s + 1.0f) * t - s);
}
float InElastic(float t) {
    // The formula gives about -0.0005 at 0, so the ends are returned exactly.
    if (t <= 0.0f || t >= 1.0f) return t;
    return -std::pow(2.0f, 10.0f * (t - 1.0f)) * std::sin((t - 1.075f) * (2.0f * kPi) / 0.3f);
}
float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}

float Out(float (*in)(float), float t) {
    return 1.0f - in(1.0f - t);
}

}  // namespace

float EaseFunctions::Evaluate(Ease ease, float t) {
    // Without the clamp, InQuad would turn -1 into 1.
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Unset:
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return InSine(t);
        case Ease::OutSine:
            return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad:
            return InQuad(t);
        case Ease::OutQuad:
            return Out(InQuad, t);
        case Ease::InOutQuad:
            return InOut(InQuad, t);
        case Ease::InCubic:
            return InCubic(t);
        case Ease::OutCubic:
            return Out(InCubic, t);
        case Ease::InOutCubic:
            return InOut(InCubic, t);
        case Ease::InQuart:
            return InQuart(t);
        case Ease::OutQuart:
            return Out(InQuart, t);
        case Ease::InOutQuart:
            return InOut(InQuart, t);
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return t >= 1.0f ? 1.0f : Out(InExpo, t);
        case Ease::InOutExpo:
            return t <= 0.0f || t >= 1.0f ? t : InOut(InExpo, t);
        case Ease::InCirc:
            return InCirc(t);
        case Ease::OutCirc:
            return Out(InCirc, t);
        case Ease::InOutCirc:
            return InOut(InCirc, t);
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return Out(InElastic, t);
        case Ease::InOutElastic:
            return InOut(InElastic, t);
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return Out(InBack, t);
        case Ease::InOutBack:
            return InOut(InBack, t);
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(InBounce, t);
    }
    // Reached only by a value that matches no enumerator, which then reads as linear.
    return t;
}

}  // namespace engine
