/*
 * Plays an animator controller on a scene object: it holds the parameter values and each layer's
 * playback, and writes the blended pose to the object. Update first advances the layers in index
 * order, which moves playback time, calls clip events and then either continues a fade or looks
 * for a transition to take. Only after that are the layers sampled into one pose and applied.
 * Play, the cross-fade calls and the controller's transitions all change state through EnterState
 * or StartTransition. The runtime layers and parameters match the controller's lists by index, and
 * Rebind rebuilds both from its defaults.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scalar.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

using ParamType = AnimatorControllerParameterType;

// The two types whose value is only tested against zero; FindParam uses this to let Bool calls
// reach a trigger.
bool IsDiscrete(ParamType type) {
    return type == ParamType::Bool || type == ParamType::Trigger;
}

const char* TypeWord(ParamType type) {
    switch (type) {
        case ParamType::Float:
            return "Float";
        case ParamType::Int:
            return "Int";
        case ParamType::Bool:
            return "Bool";
        case ParamType::Trigger:
            return "Trigger";
    }
    return "?";
}

}  // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int hash = Animator::StringToHash(name);
    // A zero fullPathHash marks info that describes no state, so it matches no name. Both the bare
    // state name and "Layer.State" are accepted.
    return fullPathHash != 0 && (hash == shortNameHash || hash == fullPathHash);
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const {
    return fullPathHash != 0 && Animator::StringToHash(tag) == tagHash;
}

Animator::Animator(std::shared_ptr<AnimatorController> controller) {
    SetRuntimeAnimatorController(std::move(controller));
}

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs and platforms.
    std::uint32_t h = 2166136261u;
    for (const char c : name) {
        // The cast keeps bytes above 127 from being sign-extended, which would make the hash
        // depend on whether char is signed.
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller) {
    controller_ = std::move(controller);
    Rebind();
}

// Drops playback, fades and parameter values and starts again from the controller's defaults.
// Entries are pushed in the controller's order because other methods use one index for both lists.
void Animator::Rebind() {
    layers_.clear();
    params_.clear();
    if (!controller_) return;
    for (const auto& p : controller_->parameters) {
        Param param;
        switch (p.type) {
            case ParamType::Float:
                param.value = p.defaultFloat;
                break;
            case ParamType::Int:
                // Parameters of all types share one float field; bools and triggers are stored as
                // 1 or 0.
                param.value = static_cast<float>(p.defaultInt);
                break;
            case ParamType::Bool:
                param.value = p.defaultBool ? 1.0f : 0.0f;
                break;
            case ParamType::Trigger:
                param.value = 0.0f;
                break;
        }
        params_.push_back(param);
    }
    for (std::size_t i = 0; i < controller_->layers.size(); ++i) {
        const auto& source = controller_->layers[i];
        Layer layer;
        // The base layer has full weight whatever its default says, and SetLayerWeight leaves it
        // that way.
        layer.weight = i == 0 ? 1.0f : source.defaultWeight;
        layer.current.state = source.defaultStateIndex();
        layers_.push_back(layer);
    }
}

void Animator::WarnOnce(const std::string& text) const {
    // The whole text is the key, so a call repeated each frame logs once while another name or
    // object still gets its own message.
    if (warned_.insert(text).second) Log::Warning(text);
}

const AnimatorControllerLayer* Animator::ControllerLayer(int index) const {
    if (!controller_ || index < 0 || index >= static_cast<int>(controller_->layers.size())) return nullptr;
    return &controller_->layers[index];
}

const AnimatorState* Animator::State(int layer, int state) const {
    const AnimatorControllerLayer* l = ControllerLayer(layer);
    if (l == nullptr || state < 0 || state >= static_cast<int>(l->states.size())) return nullptr;
    return l->states[state].get();
}

// Looks up a parameter and checks its type against the calling method. Each failure warns once and
// returns null, which setters treat as nothing to do and getters as false or 0.
const Animator::Param* Animator::FindParam(std::string_view name, ParamType type, const char* call) const {
    if (!controller_) {
        WarnOnce(std::string("Animator.") + call + ": " + sceneObject()->name + " has no AnimatorController.");
        return nullptr;
    }
    const int index = controller_->FindParameter(std::string(name));
    if (index < 0) {
        WarnOnce("Parameter '" + std::string(name) + "' does not exist.");
        return nullptr;
    }
    const ParamType actual = controller_->parameters[index].type;
    // Bool access also works on a trigger, so GetBool can read a pending one. The reverse is
    // refused: SetTrigger on a Bool parameter warns.
    const bool compatible =
        actual == type || (IsDiscrete(actual) && IsDiscrete(type) && type == ParamType::Bool);
    if (!compatible) {
        WarnOnce("Parameter '" + std::string(name) + "' is a " + TypeWord(actual) + ", not a " +
                 TypeWord(type) + ".");
        return nullptr;
    }
    return &params_[index];
}

Animator::Param* Animator::FindParam(std::string_view name, ParamType type, const char* call) {
    // Reuses the const lookup; casting const away is valid because this overload is called on a
    // non-const Animator.
    return const_cast<Param*>(static_cast<const Animator*>(this)->FindParam(name, type, call));
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Param* p = FindParam(name, ParamType::Bool, "SetBool")) p->value = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view name) const {
    const Param* p = FindParam(name, ParamType::Bool, "GetBool");
    return p != nullptr && p->value != 0.0f;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (Param* p = FindParam(name, ParamType::Float, "SetFloat")) {
        p->value = value;
        // A direct set ends any damping, so a later damped call starts from rest and not with an
        // old velocity.
        p->velocity = 0.0f;
    }
}
void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    Param* p = FindParam(name, ParamType::Float, "SetFloat");
    if (p == nullptr) return;
    if (dampTime <= 0.0f) {
        p->value = value;
        p->velocity = 0.0f;
        return;
    }
    // The velocity is carried in the parameter from one call to the next, so the caller has to
    // repeat the call each frame until the value arrives.
    p->value = math::SmoothDamp(p->value, value, p->velocity, dampTime, math::Infinity, deltaTime);
}
float Animator::GetFloat(std::string_view name) const {
    const Param* p = FindParam(name, ParamType::Float, "GetFloat");
    return p ? p->value : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (Param* p = FindParam(name, ParamType::Int, "SetInteger")) p->value = static_cast<float>(value);
}
int Animator::GetInteger(std::string_view name) const {
    const Param* p = FindParam(name, ParamType::Int, "GetInteger");
    return p ? static_cast<int>(p->value) : 0;
}
void Animator::SetTrigger(std::string_view name) {
    // The trigger stays set until a transition that tests it is taken or it is cleared by hand.
    if (Param* p = FindParam(name, ParamType::Trigger, "SetTrigger")) p->value = 1.0f;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Param* p = FindParam(name, ParamType::Trigger, "ResetTrigger")) p->value = 0.0f;
}
bool Animator::HasParameter(std::string_view name) const {
    return controller_ && controller_->FindParameter(std::string(name)) >= 0;
}

// Turns a state name into a layer and state index. A negative `layer` searches the layers in order
// and the first match wins; `layer` and `state` are written only on success.
bool Animator::ResolveState(std::string_view stateName, int& layer, int& state, const char* call) const {
    if (!controller_) {
        WarnOnce(std::string("Animator.") + call + ": " + sceneObject()->name + " has no AnimatorController.");
        return false;
    }
    const std::string name(stateName);
    // "Layer.State" names a state on that layer.
    const auto dot = name.find('.');
    for (int i = 0; i < layerCount(); ++i) {
        if (layer >= 0 && i != layer) continue;
        const auto& l = controller_->layers[i];
        int found = l.FindState(name);
        // The full name is tried first, so a state with a dot in its own name is still found.
        // Otherwise "Base.Run" on layer "Base" is looked up as "Run".
        if (found < 0 && dot != std::string::npos && name.compare(0, dot, l.name) == 0)
            found = l.FindState(name.substr(dot + 1));
        if (found >= 0) {
            layer = i;
            state = found;
            return true;
        }
    }
    Log::Warning(std::string("Animator.") + call + ": State could not be found: " + name);
    return false;
}

void Animator::EnterState(Layer& layer, int state, double normalized) {
    // The last value marks the playback as fresh, so an event exactly at the start position is
    // included the first time events are fired.
    layer.current = {state, normalized, true};
    layer.inTransition = false;
    layer.next = {};
    layer.transitionElapsed = 0.0f;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    int state = -1;
    if (!ResolveState(stateName, layer, state, "Play")) return;
    Layer& l = layers_[layer];
    // Without an explicit time, Play leaves a state that is already playing or fading in where it
    // is, so it can be called every frame. With a time, the state restarts there.
    if (normalizedTime == kNoTime) {
        if (l.inTransition && l.next.state == state) return;
        if (l.current.state == state) {
            // Already playing: stay in it, dropping a fade that was leaving it.
            l.inTransition = false;
            l.next = {};
            return;
        }
        normalizedTime = 0.0f;
    }
    EnterState(l, state, normalizedTime);
}

// Starts a fade to `destination`, or cuts to it when there is no duration. `offset` is a
// normalized position in the destination. A fade already running loses its target, while the
// current state remains the one faded from.
void Animator::StartTransition(int layer, int destination, float seconds, float offset) {
    Layer& l = layers_[layer];
    if (seconds <= 0.0f) {
        EnterState(l, destination, offset);
        return;
    }
    l.inTransition = true;
    l.next = {destination, offset, true};
    l.transitionElapsed = 0.0f;
    l.transitionDuration = seconds;
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    int state = -1;
    if (!ResolveState(stateName, layer, state, "CrossFade")) return;
    const Layer& l = layers_[layer];
    const AnimatorState* from = State(layer, l.current.state);
    // The duration is a fraction of the current state's length: 0.25 of a 2 second state is a 0.5
    // second fade. With no current state it is 0, which cuts at once.
    const float seconds = normalizedTransitionDuration * (from ? from->length() : 0.0f);
    CrossFadeInFixedTime(stateName, seconds, layer,
                         normalizedTimeOffset == kNoTime ? 0.0f : normalizedTimeOffset);
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer,
                                    float fixedTimeOffset) {
    int state = -1;
    if (!ResolveState(stateName, layer, state, "CrossFadeInFixedTime")) return;
    const Layer& l = layers_[layer];
    // A repeated request for the state already being faded to, or already playing when there is no
    // fade, is ignored and does not restart it.
    if (l.inTransition ? l.next.state == state : l.current.state == state) return;
    const AnimatorState* to = State(layer, state);
    // Playback positions are normalized, so seconds are divided by the destination's length: 0.5
    // seconds into a 2 second state is 0.25.
    StartTransition(layer, state, fixedTransitionDuration, fixedTimeOffset / to->length());
}

AnimatorStateInfo Animator::Info(int layer, const Playback& playback) const {
    AnimatorStateInfo info;
    const AnimatorState* s = State(layer, playback.state);
    if (s == nullptr) return info;
    info.shortNameHash = StringToHash(s->name);
    info.fullPathHash = StringToHash(controller_->layers[layer].name + "." + s->name);
    info.nameHash = info.fullPathHash;
    info.tagHash = StringToHash(s->tag);
    info.normalizedTime = static_cast<float>(playback.normalized);
    info.speed = s->speed;
    // Reports the time one pass really takes: a 2 second state at speed 2, or at -2, lasts 1
    // second. At speed 0 the unscaled length is kept to avoid dividing by zero.
    info.length = s->speed != 0.0f ? s->length() / std::abs(s->speed) : s->length();
    info.loop = s->loops();
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
    if (layerIndex < 0 || layerIndex >= layerCount()) return {};
    return Info(layerIndex, layers_[layerIndex].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layerIndex) const {
    // Outside a fade there is no next state, so empty info is returned.
    if (layerIndex < 0 || layerIndex >= layerCount() || !layers_[layerIndex].inTransition) return {};
    return Info(layerIndex, layers_[layerIndex].next);
}

bool Animator::IsInTransition(int layerIndex) const {
    return layerIndex >= 0 && layerIndex < layerCount() && layers_[layerIndex].inTransition;
}

bool Animator::HasState(int layerIndex, int stateId) const {
    const AnimatorControllerLayer* l = ControllerLayer(layerIndex);
    if (l == nullptr) return false;
    for (const auto& s : l->states)
        if (StringToHash(s->name) == stateId || StringToHash(l->name + "." + s->name) == stateId) return true;
    return false;
}

bool Animator::HasState(int layerIndex, std::string_view stateName) const {
    return HasState(layerIndex, StringToHash(stateName));
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    for (int i = 0; i < layerCount(); ++i)
        if (controller_->layers[i].name == layerName) return i;
    return -1;
}

std::string Animator::GetLayerName(int layerIndex) const {
    const AnimatorControllerLayer* l = ControllerLayer(layerIndex);
    return l ? l->name : std::string();
}

void Animator::SetLayerWeight(int layerIndex, float weight) {
    if (layerIndex < 0 || layerIndex >= layerCount()) {
        WarnOnce("Animator.SetLayerWeight: no layer " + std::to_string(layerIndex) + " on " +
                 sceneObject()->name);
        return;
    }
    // The base layer's weight is fixed, so a request to change it is ignored without a warning.
    if (layerIndex == 0) return;
    layers_[layerIndex].weight = weight;
}

float Animator::GetLayerWeight(int layerIndex) const {
    if (layerIndex < 0 || layerIndex >= layerCount()) return 0.0f;
    return layers_[layerIndex].weight;
}

// All conditions must hold. An empty list holds too, which is what lets a transition depend on
// exit time alone.
bool Animator::ConditionsHold(const AnimatorStateTransition& t) const {
    for (const auto& c : t.conditions) {
        const int index = controller_->FindParameter(c.parameter);
        // A condition on an unknown parameter blocks its transition.
        if (index < 0) return false;
        const float v = params_[index].value;
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                holds = v != 0.0f;
                break;
            case AnimatorConditionMode::IfNot:
                holds = v == 0.0f;
                break;
            case AnimatorConditionMode::Greater:
                holds = v > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = v < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                // Both sides are cut to whole numbers before comparing, as the parameter and the
                // threshold are stored as floats.
                holds = static_cast<int>(v) == static_cast<int>(c.threshold);
                break;
            case AnimatorConditionMode::NotEqual:
                holds = static_cast<int>(v) != static_cast<int>(c.threshold);
                break;
        }
        if (!holds) return false;
    }
    return true;
}

bool Animator::ExitTimeReached(const AnimatorStateTransition& t, double before, double after) const {
    if (!t.hasExitTime) return true;
    // From 1 upwards the exit point is a single moment in the playback, so only the frame that
    // crosses it counts: 1.9 to 2.1 passes an exit time of 2, 2.1 to 2.3 does not.
    if (t.exitTime >= 1.0f) return before < t.exitTime && after >= t.exitTime;
    // Below 1 the exit point comes round on every pass.
    const double passes = std::floor(after - t.exitTime);
    return passes >= 0.0 && before < t.exitTime + passes;
}

// Clears just the triggers this transition tests. Parameters are shared between layers, so a
// trigger spent here already reads 0 for the layers advanced later in the same update.
void Animator::ConsumeTriggers(const AnimatorStateTransition& t) {
    for (const auto& c : t.conditions) {
        const int index = controller_->FindParameter(c.parameter);
        if (index >= 0 && controller_->parameters[index].type == ParamType::Trigger)
            params_[index].value = 0.0f;
    }
}

// Takes at most one transition for the layer: any-state transitions come first, then the current
// state's own, each in list order. `before` is the normalized time ahead of this frame's step and
// is needed to see whether an exit time was crossed.
void Animator::CheckTransitions(int index, double before) {
    Layer& layer = layers_[index];
    const AnimatorControllerLayer& source = controller_->layers[index];
    const AnimatorState* current = State(index, layer.current.state);
    auto tryTake = [&](const AnimatorStateTransition& t, bool fromAnyState) {
        // A transition with neither conditions nor exit time would fire every frame; it is ignored.
        if (t.conditions.empty() && !t.hasExitTime) return false;
        const int destination = source.FindState(t.destinationState);
        if (destination < 0) return false;
        // Without this, an any-state transition whose condition stays true would keep restarting
        // its own destination.
        if (fromAnyState && !t.canTransitionToSelf && destination == layer.current.state) return false;
        if (!fromAnyState && !ExitTimeReached(t, before, layer.current.normalized)) return false;
        if (!ConditionsHold(t)) return false;
        // Triggers are spent only once every test has passed, so a transition that is refused
        // leaves them set for another.
        ConsumeTriggers(t);
        // A duration that is not fixed is a fraction of the current state's length: 0.25 on a 2
        // second state gives 0.5 seconds.
        const float seconds =
            t.hasFixedDuration ? t.duration : t.duration * (current ? current->length() : 0.0f);
        StartTransition(index, destination, seconds, t.offset);
        return true;
    };
    for (const auto& t : source.anyStateTransitions)
        if (tryTake(t, true)) return;
    if (current == nullptr) return;
    for (const auto& t : current->transitions)
        if (tryTake(t, false)) return;
}

void Animator::FireStateEvents(int layer, Playback& playback, double before) {
    const AnimatorState* s = State(layer, playback.state);
    const bool include = playback.fresh;
    // Cleared ahead of the early return, so a start event passed over while events are off is not
    // called late.
    playback.fresh = false;
    if (!fireEvents || s == nullptr || !s->motion) return;
    const double len = s->length();
    // Normalized positions become running seconds and stay unwrapped: 0.9 to 1.1 in a 2 second
    // state is 1.8 to 2.2, from which the clip can see that a new pass began.
    s->motion->FireEvents(sceneObject(), before * len, playback.normalized * len, include);
}

// Moves one layer on by a frame: time first, then events, then either the fade or a search for a
// transition. A layer without a current state does nothing.
void Animator::AdvanceLayer(int index, float deltaTime) {
    Layer& layer = layers_[index];
    if (layer.current.state < 0) return;
    // Adds this frame's share of a pass and returns the old position: 0.1 seconds at speed 2 in a
    // 4 second state adds 0.05. Events and exit times need both ends of the step.
    auto step = [&](Playback& p) {
        const AnimatorState* s = State(index, p.state);
        const double before = p.normalized;
        if (s != nullptr) p.normalized += deltaTime * s->speed / s->length();
        return before;
    };
    const double before = step(layer.current);
    const double nextBefore = layer.inTransition ? step(layer.next) : 0.0;
    // A layer with no weight stays silent, but its time and transitions still advance.
    const bool firesEvents = index == 0 || layer.weight > 0.0f;
    if (firesEvents) {
        FireStateEvents(index, layer.current, before);
        if (layer.inTransition) FireStateEvents(index, layer.next, nextBefore);
        // Event methods may ask for the object's destruction, and the layer is then left as it is.
        if (sceneObject()->IsDestroyRequested() || layerCount() <= index) return;
    }
    if (layer.inTransition) {
        // The elapsed time is already scaled by the animator's speed, so speed 2 halves the real
        // length of a fade.
        layer.transitionElapsed += deltaTime;
        if (layer.transitionElapsed >= layer.transitionDuration) {
            // The incoming state takes over with the position it reached during the fade, so it
            // does not start again.
            layer.current = layer.next;
            layer.inTransition = false;
            layer.next = {};
        }
        // No transition is looked for during a fade or on the frame that ends it, so a trigger set
        // meanwhile stays pending.
        return;
    }
    CheckTransitions(index, before);
}

// Adds the layer's current state at full weight and then the incoming one at the fade's progress:
// 0.1 seconds into a 0.4 second fade gives 0.25.
void Animator::SampleLayer(int index, PoseBuffer& pose) const {
    const Layer& layer = layers_[index];
    auto sample = [&](const Playback& p, float weight) {
        const AnimatorState* s = State(index, p.state);
        if (s == nullptr || !s->motion) return;
        const double seconds = p.normalized * s->length();
        // Positions keep growing past 1, so the clip wraps them: 2.25 passes of a 2 second state
        // are 4.5 seconds, which a looping clip of that length reads at 0.5.
        s->motion->Sample(s->motion->WrapTime(seconds), weight, pose);
    };
    sample(layer.current, 1.0f);
    if (layer.inTransition && layer.transitionDuration > 0.0f)
        sample(layer.next, math::Clamp01(layer.transitionElapsed / layer.transitionDuration));
}

void Animator::Update(float deltaTime) {
    if (!controller_) return;
    const float scaled = deltaTime * speed;
    for (int i = 0; i < layerCount(); ++i) {
        AdvanceLayer(i, scaled);
        // An event method may have asked for destruction or removed the controller; no pose is
        // written in that case.
        if (sceneObject()->IsDestroyRequested() || !controller_) return;
    }
    // Sampling waits until every layer has advanced, so event methods run before this frame's pose
    // is applied. `layerPose` is reused and has to be cleared for each layer.
    PoseBuffer total;
    PoseBuffer layerPose;
    for (int i = 0; i < layerCount(); ++i) {
        const float weight = layers_[i].weight;
        if (i > 0 && weight <= 0.0f) continue;
        layerPose.Clear();
        SampleLayer(i, layerPose);
        total.BlendAll(layerPose, i == 0 ? 1.0f : weight);
    }
    total.Apply(sceneObject());
}

void Animator::OnLateFrame() {
    // Every update mode other than UnscaledTime runs on the scaled frame time.
    Update(updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void Animator::OnDisabled() {
    // Unless state is kept, disabling returns parameters, layer weights and playback to their
    // defaults, so the object starts afresh when enabled again.
    if (!keepAnimatorControllerStateOnDisable) Rebind();
}

}  // namespace engine
