/*
 * Stores a clip's keyed curves and timed events and turns a running time into a pose or into event
 * calls. A player passes its unwrapped time through WrapTime and hands the result to Sample, which
 * adds the curve values to a pose buffer. FireEvents takes the unwrapped time itself, because it
 * has to tell one pass of the clip from the next. WrapTime and FireEvents share length() and the
 * same choice of wrap mode, which keeps pose and events in step.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/PoseBuffer.h"
#include "engine/anim/PropertyBinders.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scalar.h"

namespace engine {
namespace {

// A frame that jumps this many passes or more is treated as a stall; calling events that often helps
// no one and could hang the frame.
constexpr long kMaxPasses = 1000;

// The clip's own mode wins over the fallback. If both are Default the result is Once, so callers
// get a concrete mode back.
WrapMode Effective(WrapMode mode, WrapMode fallback) {
    if (mode != WrapMode::Default) return mode;
    return fallback == WrapMode::Default ? WrapMode::Once : fallback;
}

// Leaving out `from` lets consecutive frames share an edge: with (0, 0.5] and then (0.5, 1], an
// event at 0.5 is called by the first frame alone.
bool InRange(double t, double from, double to, bool includeFrom) {
    return (includeFrom ? t >= from : t > from) && t <= to;
}

}  // namespace

AnimationClip::AnimationClip(std::string name_, float length, WrapMode wrapMode_)
    : name(std::move(name_)), wrapMode(wrapMode_), length_(length) {}

std::shared_ptr<AnimationClip> AnimationClip::Create(std::string name, float length, WrapMode wrapMode) {
    return std::make_shared<AnimationClip>(std::move(name), length, wrapMode);
}

float AnimationClip::length() const {
    // Zero or less counts as unset. The derived length is worked out on each call, so it follows
    // later changes to curves and events.
    if (length_ > 0.0f) return length_;
    float end = 0.0f;
    for (const auto& c : curves_) end = std::max(end, c.curve.endTime());
    for (const auto& e : events_) end = std::max(end, e.time);
    return end;
}

void AnimationClip::SetCurve(std::string relativePath, std::string property, AnimationCurve curve) {
    if (!PropertyBinders::IsBuiltIn(property) && PropertyBinders::Find(property) == nullptr)
        Log::Warning("AnimationClip " + name + ": no binder for property '" + property +
                     "' yet; the curve is kept and drives nothing until one is registered.");
    for (auto& c : curves_) {
        // Callback curves have an empty property and are passed over, so a named curve cannot
        // replace one.
        if (!c.callback && c.path == relativePath && c.property == property) {
            c.curve = std::move(curve);
            return;
        }
    }
    curves_.push_back({std::move(relativePath), std::move(property), std::move(curve), {}});
}

void AnimationClip::SetCallbackCurve(std::string relativePath, AnimationCurve curve,
                                     std::function<void(SceneObject*, float)> callback) {
    curves_.push_back({std::move(relativePath), {}, std::move(curve), std::move(callback)});
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // upper_bound lands behind events of equal time, which is what keeps their order of adding.
    const auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                                     [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
}

float AnimationClip::WrapTime(double time, WrapMode fallback) const {
    const double len = length();
    // Without a length there is no pass to wrap into, and fmod by zero would give NaN.
    if (len <= 0.0) return 0.0f;
    switch (Effective(wrapMode, fallback)) {
        case WrapMode::Loop: {
            // fmod keeps the sign of `time`, so negatives are shifted up one length: with length
            // 2, time 5 gives 1 and time -0.5 gives 1.5.
            const double wrapped = std::fmod(time, len);
            return static_cast<float>(wrapped < 0 ? wrapped + len : wrapped);
        }
        case WrapMode::PingPong: {
            // One period is there and back: with length 2, time 3 has phase 3 and reads the clip
            // at 4 - 3 = 1.
            double phase = std::fmod(time, 2 * len);
            if (phase < 0) phase += 2 * len;
            return static_cast<float>(phase <= len ? phase : 2 * len - phase);
        }
        default:
            return static_cast<float>(std::clamp(time, 0.0, len));
    }
}

void AnimationClip::Sample(float time, float weight, PoseBuffer& pose) const {
    for (const auto& c : curves_) pose.Blend(c, c.curve.Evaluate(time), weight);
}

void AnimationClip::SampleAnimation(SceneObject* root, float time) const {
    PoseBuffer pose;
    Sample(time, 1.0f, pose);
    pose.Apply(root);
}

void AnimationClip::FireEvents(SceneObject* receiver, double from, double to, bool includeFrom,
                               WrapMode fallback) const {
    if (receiver == nullptr || events_.empty() || to < from) return;
    const double len = length();
    const WrapMode mode = Effective(wrapMode, fallback);
    const bool loops = (mode == WrapMode::Loop || mode == WrapMode::PingPong) && len > 0.0;
    if (!loops) {
        // Running time is clip time here, and the stored order is already the call order.
        for (const auto& e : events_) {
            if (!InRange(e.time, from, to, includeFrom)) continue;
            SendEvent(receiver, e);
            // The called method may have asked for the receiver's destruction; the remaining
            // events are then dropped.
            if (receiver->IsDestroyRequested()) return;
        }
        return;
    }
    // Ping-pong passes run forward then back, so one period is two lengths with mirrored events.
    const double period = mode == WrapMode::PingPong ? 2 * len : len;
    // With Loop, length 2 and a frame from 1.5 to 4.5, passes 0 to 2 are visited; an event at 1
    // has running times 1, 3 and 5, and only 3 is due.
    const long first = static_cast<long>(std::floor(from / period));
    const long last = std::min(static_cast<long>(std::floor(to / period)), first + kMaxPasses);
    for (long pass = std::max(first, 0L); pass <= last; ++pass) {
        const double base = pass * period;
        std::vector<std::pair<double, const AnimationEvent*>> due;
        for (const auto& e : events_) {
            if (InRange(base + e.time, from, to, includeFrom)) due.emplace_back(base + e.time, &e);
            // Events at either end get no mirrored call, since it would fall on the turn or on the
            // next period's start and double them. With length 2, an event at 0.5 is due 0.5 and
            // 3.5 into the period.
            if (mode == WrapMode::PingPong && e.time > 0 && e.time < len) {
                const double back = base + 2 * len - e.time;
                if (InRange(back, from, to, includeFrom)) due.emplace_back(back, &e);
            }
        }
        // Times were gathered event by event, so forward and mirrored calls are mixed until
        // sorted.
        std::stable_sort(due.begin(), due.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [at, e] : due) {
            SendEvent(receiver, *e);
            if (receiver->IsDestroyRequested()) return;
        }
    }
}

void AnimationClip::SendEvent(SceneObject* receiver, const AnimationEvent& event) const {
    // A called method may change the component list, so the loop walks its own list of refs and
    // skips those that read null.
    std::vector<Ref<Component>> components;
    for (const auto& c : receiver->components()) components.emplace_back(c.get());
    bool received = false;
    for (const auto& ref : components) {
        Component* c = ref.get();
        if (c == nullptr || c->IsDestroyRequested()) continue;
        // CallMethod stands left of the || so that it still runs for later components once one has
        // received the event.
        received = c->CallMethod(event.functionName, event.argument) || received;
    }
    if (!received)
        Log::Error("AnimationEvent '" + event.functionName + "' on animation '" + name +
                   "' has no receiver on " + receiver->name + ".");
}

}  // namespace engine
