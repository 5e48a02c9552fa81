#pragma once
// A tween: a value driven from its start to an end over time with an ease, after an optional delay,
// for one or more loops. Game code holds it by this handle, which stays safe to use after the tween
// has finished or been killed (it then reads as inactive and ignores calls).
//
// The start value is read when the tween starts (after its delay). A tween with a target is killed
// when the target is destroyed. Tweens advance once per frame in the tween manager's OnFrame, in
// creation order (so the newest tween on a property writes last), in scaled time unless SetUpdate
// asks for unscaled time.
#include <functional>
#include <memory>

#include "engine/anim/Ease.h"
#include "engine/core/Object.h"

namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };

namespace detail {
struct TweenCore;
}

class Tween {
  public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // `loops` passes in all (-1 repeats for ever); Yoyo runs every second pass backwards,
    // Incremental moves on by the whole change on every pass.
    Tween& SetLoops(int loops, LoopType loopType = LoopType::Restart);
    // True runs in unscaled time, so a paused game (time scale 0) does not stop it.
    Tween& SetUpdate(bool isIndependentUpdate);
    // The end value counts from the start value.
    Tween& SetRelative(bool isRelative = true);
    Tween& SetTarget(Object* target);
    // Off keeps a completed tween alive (it can be restarted) until it is killed.
    Tween& SetAutoKill(bool autoKill);
    Tween& OnStart(std::function<void()> action);
    Tween& OnUpdate(std::function<void()> action);
    Tween& OnStepComplete(std::function<void()> action);
    Tween& OnComplete(std::function<void()> action);
    Tween& OnKill(std::function<void()> action);

    // Stops the tween for good; with `complete` it first jumps to its end and completes.
    void Kill(bool complete = false);
    // Jumps to the end value and completes.
    void Complete();
    void Pause();
    void Play();
    // Back to the start (delay included) and playing.
    void Restart();

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds of one pass, or of every pass with `includeLoops` (infinite loops: infinity).
    float Duration(bool includeLoops = true) const;
    // Seconds played, of the current pass or of all passes with `includeLoops`.
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const;
    explicit operator bool() const { return IsActive(); }

    const std::shared_ptr<detail::TweenCore>& core() const { return core_; }

  private:
    std::shared_ptr<detail::TweenCore> core_;
};

// The name the tweening calls of game code use for a tween of one value.
using Tween = Tween;

namespace detail {

struct TweenCore {
    // Reads the start value (and fixes the end value of a relative tween).
    std::function<void(bool relative)> capture;
    // Writes the value at eased fraction `e` of pass `pass` (counted from 0).
    std::function<void(float e, int pass, LoopType loopType)> apply;

    Ref<Object> target;
    bool hasTarget = false;
    float duration = 0.0f;
    float delay = 0.0f;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool relative = false;
    bool autoKill = true;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    float delayElapsed = 0.0f;
    // Seconds into the current pass.
    float elapsed = 0.0f;
    int completedLoops = 0;
    bool started = false;
    bool playing = true;
    bool complete = false;
    bool killed = false;

    bool TargetLost() const { return hasTarget && target.get() == nullptr; }
    void Advance(float delta);
    void WriteAt(float position, int pass);
    void Finish();
    void KillNow();
};

}  // namespace detail
}  // namespace engine
