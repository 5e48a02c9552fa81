/*
 * Runs a tween from its delay to its end and gives game code the handle that controls it. Advance
 * uses up the delay, captures the start value once, then writes a value through WriteAt and counts
 * passes until Finish. The Tween methods act on the same shared core, so every copy of a handle
 * sees the change, and an empty handle is accepted throughout. Callbacks run in the middle of a
 * step and may kill the tween or destroy its target.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace detail {

// The position is in seconds within the pass. At 0.5 of a 2 second pass the fraction is 0.25, or
// 0.75 on a yoyo's odd passes, and the ease is applied after that mirroring. A zero duration
// counts as the end of the pass.
void TweenCore::WriteAt(float position, int pass) {
    if (!apply) return;
    float fraction = duration > 0.0f ? position / duration : 1.0f;
    // A yoyo's backward pass mirrors the forward one in time.
    if (loopType == LoopType::Yoyo && pass % 2 == 1) fraction = 1.0f - fraction;
    apply(EaseFunctions::Evaluate(ease, fraction), pass, loopType);
}

// The flag is set before the callback runs, so a kill from inside onKill returns at once. Moving
// the callback out first also frees whatever it captured as soon as it has run.
void TweenCore::KillNow() {
    if (killed) return;
    killed = true;
    playing = false;
    if (onKill) {
        auto action = std::move(onKill);
        action();
    }
}

void TweenCore::Finish() {
    complete = true;
    playing = false;
    if (onUpdate) onUpdate();
    if (onComplete) onComplete();
    // Read after the callbacks, so a SetAutoKill call made in onComplete still counts.
    if (autoKill) KillNow();
}

void TweenCore::Advance(float delta) {
    if (killed || !playing || complete) return;
    if (TargetLost()) {
        KillNow();
        return;
    }
    if (delayElapsed < delay) {
        delayElapsed += delta;
        if (delayElapsed < delay) return;
        // Only the time past the delay is played: with a delay of 0.5, 0.4 already waited and a
        // step of 0.2, the tween starts 0.1 in.
        delta = delayElapsed - delay;
    }
    if (!started) {
        started = true;
        // Has to come before the first write, which blends from the captured start.
        if (capture) capture(relative);
        if (onStart) onStart();
        if (killed || TargetLost()) return;
    }
    elapsed += delta;
    // One step may cover several passes. With a duration of 1, 5 loops and 2.3 elapsed, two passes
    // end with a step callback each and the value is written once, at 0.3 of pass 2.
    while (true) {
        if (elapsed < duration) {
            WriteAt(elapsed, completedLoops);
            if (onUpdate) onUpdate();
            return;
        }
        ++completedLoops;
        // A negative loop count never gets in here. Passes count from 0, so the last one is
        // completedLoops - 1.
        if (loops >= 0 && completedLoops >= loops) {
            elapsed = duration;
            WriteAt(duration, completedLoops - 1);
            Finish();
            return;
        }
        // Without this exit the loop would never end, as taking off a zero duration leaves elapsed
        // unchanged.
        if (duration <= 0.0f) {
            // An endless loop of zero length: write the end once per frame and wait.
            WriteAt(0.0f, completedLoops);
            elapsed = 0.0f;
            return;
        }
        elapsed -= duration;
        if (onStepComplete) onStepComplete();
        if (killed || TargetLost()) return;
    }
}

}  // namespace detail

Tween& Tween::SetEase(Ease ease) {
    if (core_) core_->ease = ease;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    if (core_ && !core_->started) core_->delay = seconds;
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType loopType) {
    if (!core_) return *this;
    core_->loops = loops == 0 ? 1 : loops;
    core_->loopType = loopType;
    return *this;
}
Tween& Tween::SetUpdate(bool isIndependentUpdate) {
    if (core_) core_->unscaled = isIndependentUpdate;
    return *this;
}
Tween& Tween::SetRelative(bool isRelative) {
    if (core_ && !core_->started) core_->relative = isRelative;
    return *this;
}
Tween& Tween::SetTarget(Object* target) {
    if (!core_) return *this;
    core_->target = target;
    // Kept beside the reference so that a lost target can be told from a tween that never had one.
    core_->hasTarget = target != nullptr;
    return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
    if (core_) core_->autoKill = autoKill;
    return *this;
}
Tween& Tween::OnStart(std::function<void()> action) {
    if (core_) core_->onStart = std::move(action);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> action) {
    if (core_) core_->onUpdate = std::move(action);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> action) {
    if (core_) core_->onStepComplete = std::move(action);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> action) {
    if (core_) core_->onComplete = std::move(action);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> action) {
    if (core_) core_->onKill = std::move(action);
    return *this;
}

void Tween::Kill(bool complete) {
    if (!IsActive()) {
        // A tween whose target is gone is inactive but perhaps not yet killed, so its onKill runs
        // here.
        if (core_) core_->KillNow();
        return;
    }
    if (complete) Complete();
    core_->KillNow();
}

// Skips what is left of the delay. A tween that has not started still captures first, since a
// relative end is unknown until then; onStart is not called.
void Tween::Complete() {
    if (!IsActive() || core_->complete) return;
    auto& c = *core_;
    if (!c.started) {
        c.started = true;
        if (c.capture) c.capture(c.relative);
    }
    if (c.loops < 0) {
        // An endless tween has no end; complete where the current pass ends.
        c.completedLoops = std::max(c.completedLoops, 0) + 1;
    } else {
        c.completedLoops = c.loops;
    }
    c.elapsed = c.duration;
    c.WriteAt(c.duration, c.completedLoops - 1);
    c.Finish();
}

void Tween::Pause() {
    if (IsActive()) core_->playing = false;
}

void Tween::Play() {
    if (IsActive() && !core_->complete) core_->playing = true;
}

// The started flag stays set, so the start value captured the first time is reused and onStart
// does not fire again. A tween that has not captured yet has no start value to write.
void Tween::Restart() {
    if (!IsActive()) return;
    auto& c = *core_;
    c.delayElapsed = 0.0f;
    c.elapsed = 0.0f;
    c.completedLoops = 0;
    c.complete = false;
    c.playing = true;
    if (c.started) c.WriteAt(0.0f, 0);
}

bool Tween::IsActive() const {
    return core_ && !core_->killed && !core_->TargetLost();
}
bool Tween::IsPlaying() const {
    return IsActive() && core_->playing;
}
bool Tween::IsComplete() const {
    return core_ && core_->complete;
}

float Tween::Duration(bool includeLoops) const {
    if (!core_) return 0.0f;
    if (!includeLoops) return core_->duration;
    if (core_->loops < 0) return std::numeric_limits<float>::infinity();
    return core_->duration * static_cast<float>(core_->loops);
}

// On completion elapsed equals duration and that pass is already counted, so adding it would count
// it twice: 3 loops of 2 seconds give 6, not 8.
float Tween::Elapsed(bool includeLoops) const {
    if (!core_) return 0.0f;
    if (!includeLoops) return core_->elapsed;
    return core_->duration * static_cast<float>(core_->completedLoops) +
           (core_->complete ? 0.0f : core_->elapsed);
}

int Tween::CompletedLoops() const {
    return core_ ? core_->completedLoops : 0;
}

}  // namespace engine
