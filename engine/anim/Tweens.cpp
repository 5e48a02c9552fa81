/*
 * Builds tweens of plain values and of transforms, and finds running ones by their target. Each
 * factory makes a core with NewCore, gives it a capture and an apply function that share one Span,
 * and hands it to Launch, which registers it with the manager. Positions, scales and single axes
 * go through ValueTween; rotations go through RotationTween, except in FastBeyond360 mode, which
 * blends the angles as plain numbers. The transform functions answer a null target with a warning
 * and an empty handle, on which later calls do nothing.
 */
#include "engine/anim/Tweens.h"

#include "engine/anim/TweenManager.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

// Read when a tween is made, so changing it leaves existing tweens as they are.
Ease Tweens::defaultEase = Ease::OutQuad;

namespace {

// Not clamped: a fraction outside 0 to 1 goes past the ends, so 10 to 20 at 1.2 gives 22.
float LerpValue(float a, float b, float t) {
    return a + (b - a) * t;
}
Vector3 LerpValue(const Vector3& a, const Vector3& b, float t) {
    return Vector3::LerpUnclamped(a, b, t);
}

// The two ends of one tween, filled in by its capture function and read by its apply function.
// Both hold it by shared pointer, because copies of a std::function must still reach the same
// values.
template <class T>
struct Span {
    T from{};
    T to{};
};

// A negative duration becomes 0, which puts the tween at its end on its first step. Without a
// target the core is never killed for a lost one.
std::shared_ptr<detail::TweenCore> NewCore(Object* target, float duration) {
    auto core = std::make_shared<detail::TweenCore>();
    core->duration = duration < 0.0f ? 0.0f : duration;
    core->ease = Tweens::defaultEase;
    if (target != nullptr) {
        core->target = target;
        core->hasTarget = true;
    }
    return core;
}

// The tween is in the running set when the handle comes back, but nothing is captured or written
// until the manager advances it. That leaves room for the setters chained onto the call, such as a
// delay or a relative end.
Tween Launch(std::shared_ptr<detail::TweenCore> core) {
    TweenManager::Register(core);
    return Tween(std::move(core));
}

template <class T>
Tween ValueTween(Object* target, std::function<T()> getter, std::function<void(T)> setter, const T& endValue,
                 float duration) {
    auto core = NewCore(target, duration);
    auto span = std::make_shared<Span<T>>();
    span->to = endValue;
    core->capture = [span, getter](bool relative) {
        span->from = getter();
        // A relative end is stored as an offset until now: a start of 3 and an end of 5 make the
        // tween run from 3 to 8. This must run only once per tween, or the start would be added
        // again.
        if (relative) span->to = span->from + span->to;
    };
    core->apply = [span, setter](float e, int pass, LoopType loopType) {
        T from = span->from;
        T to = span->to;
        // Both ends move on by the whole change for each pass, so 0 to 10 runs from 20 to 30 in
        // pass 2. The span itself is left unchanged, so the shift does not pile up from frame to
        // frame.
        if (loopType == LoopType::Incremental) {
            const T change = to - from;
            from = from + change * static_cast<float>(pass);
            to = to + change * static_cast<float>(pass);
        }
        setter(LerpValue(from, to, e));
    };
    return Launch(std::move(core));
}

// A rotation from its start to an end worked out when the tween starts, the shortest way.
Tween RotationTween(Transform* target, bool local, std::function<Quaternion(const Transform&)> endAtStart,
                    float duration) {
    auto core = NewCore(target, duration);
    auto span = std::make_shared<Span<Quaternion>>();
    // The closures check this reference themselves, since SetTarget can tie the tween's life to an
    // object other than the transform it writes.
    Ref<Transform> ref(target);
    // The relative flag is not used here; endAtStart alone decides the end, and it sees the
    // transform as it stands when the tween starts.
    core->capture = [span, ref, local, endAtStart](bool) {
        Transform* t = ref.get();
        if (t == nullptr) return;
        span->from = local ? t->localRotation() : t->rotation();
        span->to = endAtStart(*t);
    };
    // Pass and loop type are not used, so every pass covers the same turn. A yoyo still runs
    // backwards, because e comes from a fraction that is already mirrored.
    core->apply = [span, ref, local](float e, int, LoopType) {
        Transform* t = ref.get();
        if (t == nullptr) return;
        const Quaternion q = Quaternion::SlerpUnclamped(span->from, span->to, e);
        if (local)
            t->SetLocalRotation(q);
        else
            t->SetRotation(q);
    };
    return Launch(std::move(core));
}

// Returns true when the caller has to give up. The name in `call` only serves the warning.
bool Missing(Transform* target, const char* call) {
    if (target != nullptr) return false;
    Log::Warning(std::string(call) + ": no target transform; nothing is tweened.");
    return true;
}

// A tween of one axis of a transform vector: only that axis is written, so tweens of other axes
// (or other code) keep theirs.
Tween AxisTween(Transform* target, Vector3 (Transform::*get)() const, void (Transform::*set)(const Vector3&),
                int axis, float endValue, float duration) {
    Ref<Transform> ref(target);
    // The getter and setter passed in must belong to the same vector, because each write reads the
    // whole vector, changes one component and stores it back.
    return ValueTween<float>(
        target, [ref, get, axis] { return ref.get() ? (ref.get()->*get)()[axis] : 0.0f; },
        [ref, get, set, axis](float v) {
            Transform* t = ref.get();
            if (t == nullptr) return;
            Vector3 value = (t->*get)();
            value[axis] = v;
            (t->*set)(value);
        },
        endValue, duration);
}

Tween VectorTween(Transform* target, Vector3 (Transform::*get)() const,
                  void (Transform::*set)(const Vector3&), const Vector3& endValue, float duration) {
    Ref<Transform> ref(target);
    return ValueTween<Vector3>(
        target, [ref, get] { return ref.get() ? (ref.get()->*get)() : Vector3::zero; },
        [ref, set](Vector3 v) {
            if (Transform* t = ref.get()) (t->*set)(v);
        },
        endValue, duration);
}

// FastBeyond360 keeps whole turns: from 0 to 720 degrees about one axis spins twice. The other
// branch makes a quaternion of the end angles, so full turns vanish and a turn from 0 to 270 goes
// 90 degrees the other way.
Tween EulerTween(Transform* target, bool local, const Vector3& endValue, float duration, RotateMode mode) {
    if (mode == RotateMode::FastBeyond360) {
        return local ? VectorTween(target, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles,
                                   endValue, duration)
                     : VectorTween(target, &Transform::eulerAngles, &Transform::SetEulerAngles, endValue,
                                   duration);
    }
    return RotationTween(
        target, local, [endValue](const Transform&) { return Quaternion::Euler(endValue); }, duration);
}

}  // namespace

// This tween has no target, so it does not stop when something the two functions captured goes
// away. The caller must keep that alive, kill the tween in time or call SetTarget.
Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                 float duration) {
    return ValueTween<float>(nullptr, std::move(getter), std::move(setter), endValue, duration);
}

Tween Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                 const Vector3& endValue, float duration) {
    return ValueTween<Vector3>(nullptr, std::move(getter), std::move(setter), endValue, duration);
}

// The start is fixed by the argument and not read from anywhere, and the ease is linear whatever
// defaultEase says. With an empty onUpdate the tween still runs and can serve as a timer.
Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> onUpdate) {
    return ValueTween<float>(
               nullptr, [from] { return from; },
               [onUpdate = std::move(onUpdate)](float v) {
                   if (onUpdate) onUpdate(v);
               },
               to, duration)
        .SetEase(Ease::Linear);
}

int Tweens::Kill(Object* target, bool complete) {
    // Untargeted tweens also read as a null target, so without this check a null argument would
    // kill all of those.
    if (target == nullptr) return 0;
    int killed = 0;
    // The list is a copy, so callbacks fired by the kill may add or remove tweens without
    // disturbing the loop.
    for (Tween t : TweenManager::ActiveTweens()) {
        if (t.core()->target.get() != target) continue;
        t.Kill(complete);
        ++killed;
    }
    return killed;
}

int Tweens::KillAll(bool complete) {
    int killed = 0;
    for (Tween t : TweenManager::ActiveTweens()) {
        t.Kill(complete);
        ++killed;
    }
    return killed;
}

// A null target means every active tween here, whereas Kill does nothing for null.
int Tweens::Complete(Object* target) {
    int completed = 0;
    for (Tween t : TweenManager::ActiveTweens()) {
        if (target != nullptr && t.core()->target.get() != target) continue;
        t.Complete();
        ++completed;
    }
    return completed;
}

// Paused and completed tweens do not count, but one still waiting out its delay does. A null
// target matches playing tweens that have no target.
bool Tweens::IsTweening(Object* target) {
    for (const Tween& t : TweenManager::ActiveTweens())
        if (t.core()->target.get() == target && t.IsPlaying()) return true;
    return false;
}

SceneObject* Tweens::ManagerObject() {
    return TweenManager::ManagerObject();
}

Tween TweenMove(Transform* target, const Vector3& endValue, float duration) {
    if (Missing(target, "DOMove")) return {};
    return VectorTween(target, &Transform::position, &Transform::SetPosition, endValue, duration);
}
Tween TweenMoveX(Transform* target, float endValue, float duration) {
    if (Missing(target, "DOMoveX")) return {};
    // The number before the end value is the index of the component: 0, 1 and 2 stand for X, Y and
    // Z in all the axis functions below.
    return AxisTween(target, &Transform::position, &Transform::SetPosition, 0, endValue, duration);
}
Tween TweenMoveY(Transform* target, float endValue, float duration) {
    if (Missing(target, "DOMoveY")) return {};
    return AxisTween(target, &Transform::position, &Transform::SetPosition, 1, endValue, duration);
}
Tween TweenMoveZ(Transform* target, float endValue, float duration) {
    if (Missing(target, "DOMoveZ")) return {};
    return AxisTween(target, &Transform::position, &Transform::SetPosition, 2, endValue, duration);
}
Tween TweenLocalMove(Transform* target, const Vector3& endValue, float duration) {
    if (Missing(target, "DOLocalMove")) return {};
    return VectorTween(target, &Transform::localPosition, &Transform::SetLocalPosition, endValue, duration);
}
Tween TweenLocalMoveX(Transform* target, float endValue, float duration) {
    if (Missing(target, "DOLocalMoveX")) return {};
    return AxisTween(target, &Transform::localPosition, &Transform::SetLocalPosition, 0, endValue, duration);
}
Tween TweenLocalMoveY(Transform* target, float endValue, float duration) {
    if (Missing(target, "DOLocalMoveY")) return {};
    return AxisTween(target, &Transform::localPosition, &Transform::SetLocalPosition, 1, endValue, duration);
}
Tween TweenLocalMoveZ(Transform* target, float endValue, float duration) {
    if (Missing(target, "DOLocalMoveZ")) return {};
    return AxisTween(target, &Transform::localPosition, &Transform::SetLocalPosition, 2, endValue, duration);
}
Tween TweenRotate(Transform* target, const Vector3& endValue, float duration, RotateMode mode) {
    if (Missing(target, "DORotate")) return {};
    return EulerTween(target, false, endValue, duration, mode);
}
Tween TweenLocalRotate(Transform* target, const Vector3& endValue, float duration, RotateMode mode) {
    if (Missing(target, "DOLocalRotate")) return {};
    return EulerTween(target, true, endValue, duration, mode);
}
// The end is given as a quaternion and used as it is, with the start read when the tween begins.
Tween TweenRotation(Transform* target, const Quaternion& endValue, float duration) {
    if (Missing(target, "DORotateQuaternion")) return {};
    return RotationTween(
        target, false, [endValue](const Transform&) { return endValue; }, duration);
}
Tween TweenLookAt(Transform* target, const Vector3& towards, float duration, AxisConstraint axisConstraint,
                  const Vector3& up) {
    if (Missing(target, "DOLookAt")) return {};
    // Runs once, when the tween starts. The direction is taken from where the transform stands
    // then, after any delay, and is not followed if the transform moves later.
    auto end = [towards, axisConstraint, up](const Transform& t) {
        const Vector3 direction = towards - t.position();
        // A transform already at the point has no direction to look in, so it keeps its rotation.
        if (direction.sqrMagnitude() == 0.0f) return t.rotation();
        const Vector3 look = Quaternion::LookRotation(direction, up).eulerAngles();
        if (axisConstraint == AxisConstraint::None) return Quaternion::Euler(look);
        // With a constraint only one angle comes from the look rotation. Current angles of (10,
        // 20, 0) and a look of (30, 90, 0) constrained to Y end at (10, 90, 0).
        Vector3 kept = t.eulerAngles();
        const int axis = axisConstraint == AxisConstraint::X   ? 0
                         : axisConstraint == AxisConstraint::Y ? 1
                                                               : 2;
        kept[axis] = look[axis];
        return Quaternion::Euler(kept);
    };
    return RotationTween(target, false, end, duration);
}
Tween TweenScale(Transform* target, const Vector3& endValue, float duration) {
    if (Missing(target, "DOScale")) return {};
    return VectorTween(target, &Transform::localScale, &Transform::SetLocalScale, endValue, duration);
}
Tween TweenScale(Transform* target, float endValue, float duration) {
    // Needs no null check of its own, as the vector overload makes it and warns.
    return TweenScale(target, Vector3(endValue, endValue, endValue), duration);
}
Tween TweenScaleX(Transform* target, float endValue, float duration) {
    if (Missing(target, "DOScaleX")) return {};
    return AxisTween(target, &Transform::localScale, &Transform::SetLocalScale, 0, endValue, duration);
}
Tween TweenScaleY(Transform* target, float endValue, float duration) {
    if (Missing(target, "DOScaleY")) return {};
    return AxisTween(target, &Transform::localScale, &Transform::SetLocalScale, 1, endValue, duration);
}
int KillTweens(Transform* target, bool complete) {
    // A null transform is accepted and gives 0.
    return Tweens::Kill(target, complete);
}

}  // namespace engine
