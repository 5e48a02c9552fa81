#pragma once
// Tweens of transforms and values, named as the game code calls them: TweenMove(transform, end, seconds)
// and its kin return a Tween to chain settings onto, for example
//   TweenLocalMoveY(t, 2.0f, 0.5f).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
// Transform tweens take the transform as their target, so they die with it. The default ease is
// Tweens::defaultEase (OutQuad unless changed).
#include <functional>

#include "engine/anim/Tween.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

class Transform;
class SceneObject;

enum class RotateMode {
    // The shortest way to the end rotation.
    Fast,
    // Euler angles interpolated as given, so 0 to 720 turns twice.
    FastBeyond360,
};

enum class AxisConstraint { None, X, Y, Z };

class Tweens {
  public:
    static Ease defaultEase;

    // A float driven through a getter and setter.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                    float duration);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                    const Vector3& endValue, float duration);
    // A float from one value to another, handed to `onUpdate` every frame.
    static Tween Float(float from, float to, float duration, std::function<void(float)> onUpdate);

    // Kills the tweens of a target; returns how many. With `complete` they first jump to their end.
    static int Kill(Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    static int Complete(Object* target);
    static bool IsTweening(Object* target);
    // The manager's object kept across scene loads, or null when no tween has made one.
    static SceneObject* ManagerObject();
};

Tween TweenMove(Transform* target, const Vector3& endValue, float duration);
Tween TweenMoveX(Transform* target, float endValue, float duration);
Tween TweenMoveY(Transform* target, float endValue, float duration);
Tween TweenMoveZ(Transform* target, float endValue, float duration);
Tween TweenLocalMove(Transform* target, const Vector3& endValue, float duration);
Tween TweenLocalMoveX(Transform* target, float endValue, float duration);
Tween TweenLocalMoveY(Transform* target, float endValue, float duration);
Tween TweenLocalMoveZ(Transform* target, float endValue, float duration);
Tween TweenRotate(Transform* target, const Vector3& endValue, float duration,
                  RotateMode mode = RotateMode::Fast);
Tween TweenLocalRotate(Transform* target, const Vector3& endValue, float duration,
                       RotateMode mode = RotateMode::Fast);
Tween TweenRotation(Transform* target, const Quaternion& endValue, float duration);
// Turns to face `towards` (read when the tween starts); a constraint turns about that axis only.
Tween TweenLookAt(Transform* target, const Vector3& towards, float duration,
                  AxisConstraint axisConstraint = AxisConstraint::None, const Vector3& up = Vector3::up);
Tween TweenScale(Transform* target, const Vector3& endValue, float duration);
Tween TweenScale(Transform* target, float endValue, float duration);
Tween TweenScaleX(Transform* target, float endValue, float duration);
Tween TweenScaleY(Transform* target, float endValue, float duration);
// Kills the tweens whose target is this transform; returns how many.
int KillTweens(Transform* target, bool complete = false);

}  // namespace engine
