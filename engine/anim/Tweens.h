#pragma once
// Tweens of transforms and values, named as the game code calls them: DOMove(transform, end, seconds)
// and its kin return a Tween to chain settings onto, for example
//   DOLocalMoveY(t, 2.0f, 0.5f).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
// Transform tweens take the transform as their target, so they die with it. The default ease is
// Tweens::defaultEaseType (OutQuad unless changed).
#include <functional>

#include "engine/anim/Tween.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

class Transform;
class GameObject;

enum class RotateMode {
    // The shortest way to the end rotation.
    Fast,
    // Euler angles interpolated as given, so 0 to 720 turns twice.
    FastBeyond360,
};

enum class AxisConstraint { None, X, Y, Z };

class Tweens {
  public:
    static Ease defaultEaseType;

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
    static GameObject* ManagerObject();
};

Tween DOMove(Transform* target, const Vector3& endValue, float duration);
Tween DOMoveX(Transform* target, float endValue, float duration);
Tween DOMoveY(Transform* target, float endValue, float duration);
Tween DOMoveZ(Transform* target, float endValue, float duration);
Tween DOLocalMove(Transform* target, const Vector3& endValue, float duration);
Tween DOLocalMoveX(Transform* target, float endValue, float duration);
Tween DOLocalMoveY(Transform* target, float endValue, float duration);
Tween DOLocalMoveZ(Transform* target, float endValue, float duration);
Tween DORotate(Transform* target, const Vector3& endValue, float duration,
               RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform* target, const Vector3& endValue, float duration,
                    RotateMode mode = RotateMode::Fast);
Tween DORotateQuaternion(Transform* target, const Quaternion& endValue, float duration);
// Turns to face `towards` (read when the tween starts); a constraint turns about that axis only.
Tween DOLookAt(Transform* target, const Vector3& towards, float duration,
               AxisConstraint axisConstraint = AxisConstraint::None, const Vector3& up = Vector3::up);
Tween DOScale(Transform* target, const Vector3& endValue, float duration);
Tween DOScale(Transform* target, float endValue, float duration);
Tween DOScaleX(Transform* target, float endValue, float duration);
Tween DOScaleY(Transform* target, float endValue, float duration);
// Kills the tweens whose target is this transform; returns how many.
int DOKill(Transform* target, bool complete = false);

}  // namespace engine
