/*
 * Plays named clips on an object and blends the enabled ones into one pose. Play, CrossFade and
 * Stop only set fields on the states; OnLateFrame then advances each playing state, firing its
 * clip events, writes the blended pose and finally switches off states that ended or faded out.
 * States are found by name, and the default clip becomes a state the first time a lookup or play
 * call needs it.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/PoseBuffer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

// The time is not wrapped, so 3 s into a 2 s clip reads 1.5. A missing or zero-length clip gives 0
// instead of a division by zero.
float AnimationState::normalizedTime() const {
    const float len = length();
    return len > 0.0f ? time / len : 0.0f;
}

void AnimationState::SetNormalizedTime(float value) {
    time = value * length();
}

void Animation::AddClip(std::shared_ptr<AnimationClip> newClip, std::string newName) {
    if (!newClip) {
        Log::Warning("Animation.AddClip: no clip given for '" + newName + "' on " + sceneObject()->name);
        return;
    }
    // A name already in use keeps its state and swaps only the clip, so time, weight and pointers
    // to the state carry on.
    if (AnimationState* existing = Find(newName)) {
        existing->clip = std::move(newClip);
        return;
    }
    // Each state has its own allocation, so pointers handed out by operator[] survive growth of
    // the vector. RemoveClip ends them.
    auto state = std::make_unique<AnimationState>();
    state->name = std::move(newName);
    state->clip = std::move(newClip);
    states_.push_back(std::move(state));
}

void Animation::RemoveClip(std::string_view clipName) {
    std::erase_if(states_, [&](const auto& s) { return s->name == clipName; });
}

std::shared_ptr<AnimationClip> Animation::GetClip(std::string_view clipName) const {
    const AnimationState* s = Find(clipName);
    return s ? s->clip : nullptr;
}

AnimationState* Animation::Find(std::string_view clipName) {
    for (auto& s : states_)
        if (s->name == clipName) return s.get();
    return nullptr;
}

const AnimationState* Animation::Find(std::string_view clipName) const {
    for (const auto& s : states_)
        if (s->name == clipName) return s.get();
    return nullptr;
}

AnimationState* Animation::operator[](std::string_view clipName) {
    EnsureDefault();
    return Find(clipName);
}

AnimationState* Animation::EnsureDefault() {
    if (!clip) return nullptr;
    // The match is by name only: a state already stored under the default clip's name is returned
    // even if it holds another clip.
    AnimationState* s = Find(clip->name);
    if (s == nullptr) {
        AddClip(clip, clip->name);
        s = Find(clip->name);
    }
    return s;
}

bool Animation::Play(PlayMode mode) {
    AnimationState* s = EnsureDefault();
    if (s == nullptr) return false;
    return Play(s->name, mode);
}

bool Animation::Play(std::string_view clipName, PlayMode /*mode*/) {
    EnsureDefault();
    AnimationState* target = Find(clipName);
    if (target == nullptr) {
        Log::Warning("The animation state " + std::string(clipName) +
                     " could not be played because it couldn't be found!");
        return false;
    }
    // The mode is ignored, so every other state is stopped and rewound whichever value is passed.
    for (auto& s : states_) {
        if (s.get() == target) continue;
        s->enabled = false;
        s->weight = 0.0f;
        s->fadeRate = 0.0f;
        s->time = 0.0f;
    }
    // A state that was off starts from its current time, which keeps an earlier seek. Events are
    // counted from that point, and `fresh` marks the first evaluation for FireEvents.
    if (!target->enabled) {
        target->enabled = true;
        target->fresh = true;
        target->eventsFrom = target->time;
    }
    // Full weight at once, which also cancels a fade in progress on this state.
    target->weight = 1.0f;
    target->targetWeight = 1.0f;
    target->fadeRate = 0.0f;
    return true;
}

void Animation::CrossFade(std::string_view clipName, float fadeLength, PlayMode mode) {
    // A zero or negative length becomes a plain Play, which also keeps the division below from
    // seeing zero.
    if (fadeLength <= 0.0f) {
        Play(clipName, mode);
        return;
    }
    EnsureDefault();
    AnimationState* target = Find(clipName);
    if (target == nullptr) {
        Log::Warning("The animation state " + std::string(clipName) +
                     " could not be played because it couldn't be found!");
        return;
    }
    for (auto& s : states_) {
        const bool in = s.get() == target;
        if (in && !s->enabled) {
            s->enabled = true;
            s->fresh = true;
            s->eventsFrom = s->time;
        }
        if (!s->enabled) continue;
        s->targetWeight = in ? 1.0f : 0.0f;
        // The rate is for a full 0 to 1 change: 0.25 s gives 4 per second, so a state already at
        // 0.5 fades out in 0.125 s.
        s->fadeRate = 1.0f / fadeLength;
    }
}

// Only the states are reset. No pose is written, so the object stays as it was last posed.
void Animation::Stop() {
    for (auto& s : states_) {
        s->enabled = false;
        s->weight = 0.0f;
        s->fadeRate = 0.0f;
        s->time = 0.0f;
    }
}

void Animation::Stop(std::string_view clipName) {
    if (AnimationState* s = Find(clipName)) {
        s->enabled = false;
        s->weight = 0.0f;
        s->fadeRate = 0.0f;
        s->time = 0.0f;
    }
}

void Animation::Rewind() {
    for (auto& s : states_) s->time = 0.0f;
}

void Animation::Rewind(std::string_view clipName) {
    if (AnimationState* s = Find(clipName)) s->time = 0.0f;
}

bool Animation::IsPlaying(std::string_view clipName) const {
    const AnimationState* s = Find(clipName);
    return s != nullptr && s->enabled;
}

// A state still fading out counts as playing, since it stays enabled until OnLateFrame turns it
// off.
bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled; });
}

// The first setting that is not Default wins: the state's, the component's, then the clip's. With
// none set, the clip plays once.
WrapMode Animation::EffectiveWrap(const AnimationState& state) const {
    if (state.wrapMode != WrapMode::Default) return state.wrapMode;
    if (wrapMode != WrapMode::Default) return wrapMode;
    if (state.clip && state.clip->wrapMode != WrapMode::Default) return state.clip->wrapMode;
    return WrapMode::Once;
}

void Animation::OnEnabled() {
    // The flag is set only when playback really starts, so enabling without a clip leaves a later
    // enabling free to auto-play.
    if (autoPlayed_ || !playAutomatically || !clip) return;
    autoPlayed_ = true;
    Play();
}

bool Animation::Advance(AnimationState& state, float deltaTime) {
    bool fadedOut = false;
    if (state.fadeRate > 0.0f) {
        const float step = state.fadeRate * deltaTime;
        // Clamping lands exactly on the target, which the equality test below relies on. At weight
        // 0.9, rate 4 and 0.05 s the step is 0.2, and the result is 1, not 1.1.
        state.weight = state.targetWeight > state.weight ? std::min(state.targetWeight, state.weight + step)
                                                         : std::max(state.targetWeight, state.weight - step);
        if (state.weight == state.targetWeight) {
            state.fadeRate = 0.0f;
            // Reaching full weight also ends a fade, but only arriving at zero is reported.
            fadedOut = state.weight <= 0.0f;
        }
    }
    state.time += deltaTime * state.speed;
    const WrapMode mode = EffectiveWrap(state);
    const bool include = state.fresh;
    state.fresh = false;
    const double to = state.time;
    if (state.clip) state.clip->FireEvents(sceneObject(), state.eventsFrom, to, include, mode);
    state.eventsFrom = to;
    return fadedOut;
}

void Animation::WritePose() {
    PoseBuffer pose;
    float total = 0.0f;
    for (const auto& s : states_) {
        if (!s->enabled || !s->clip || s->weight <= 0.0f) continue;
        // Weights need not add up to 1. With 0.6 and then 0.2, the first is sampled at 0.6 / 0.6 =
        // 1 and the second at 0.2 / 0.8 = 0.25, leaving a 75 to 25 mix.
        total += s->weight;
        // Normalised running blend: each state pulls the mix toward itself by its share so far.
        s->clip->Sample(s->clip->WrapTime(s->time, EffectiveWrap(*s)), s->weight / total, pose);
    }
    pose.Apply(sceneObject());
}

void Animation::Sample() {
    WritePose();
}

void Animation::OnLateFrame() {
    const float dt = Time::deltaTime();
    // By name: an event may add or remove clips while the states advance.
    std::vector<std::string> playing;
    for (const auto& s : states_)
        if (s->enabled) playing.push_back(s->name);
    // With nothing playing no pose is written, so values set on the object by other code are left
    // alone.
    if (playing.empty()) return;
    Ref<Component> self(this);
    std::vector<std::string> fadedOut;
    for (const auto& name : playing) {
        AnimationState* s = Find(name);
        // An event fired by an earlier state may have removed or stopped this one.
        if (s == nullptr || !s->enabled) continue;
        if (Advance(*s, dt)) fadedOut.push_back(name);
        // An event may also have destroyed this component or asked for its object's destruction,
        // in which case no pose is written.
        if (self.get() == nullptr || sceneObject()->IsDestroyRequested()) return;
    }
    // Comes before the switch-off below, because WritePose skips disabled states and a clip ending
    // this frame would lose its final pose.
    WritePose();
    for (const auto& name : playing) {
        AnimationState* s = Find(name);
        if (s == nullptr) continue;
        const bool ended = EffectiveWrap(*s) == WrapMode::Once && s->time >= s->length();
        const bool faded = std::find(fadedOut.begin(), fadedOut.end(), name) != fadedOut.end();
        if (ended || faded) {
            s->enabled = false;
            // Rewinding here lets the next Play start from the beginning, since Play keeps the
            // target's time.
            s->time = 0.0f;
            s->weight = 0.0f;
        }
    }
}

}  // namespace engine
