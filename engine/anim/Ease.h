#pragma once
// Easing curves for tweens: each maps the linear fraction of a tween (0..1) to the fraction of the
// way from the start value to the end value. Back and elastic curves leave 0..1 on purpose.
namespace engine {

enum class Ease {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

class EaseFunctions {
  public:
    // Overshoot of the Back curves.
    static constexpr float kBackOvershoot = 1.70158f;

    // `t` outside 0..1 is clamped. Unset reads as Linear.
    static float Evaluate(Ease ease, float t);
};

}  // namespace engine
