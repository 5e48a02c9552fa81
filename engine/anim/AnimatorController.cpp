/*
 * Builder calls append transitions, states, parameters and layers, and hand back a reference to
 * the stored item so the caller can fill in its remaining fields. Destinations and defaults are
 * kept as plain names and are not checked when added. Lookups scan by name, return the first match
 * as an index, and give -1 when nothing matches.
 */
#include "engine/anim/AnimatorController.h"

namespace engine {

AnimatorStateTransition& AnimatorStateTransition::AddCondition(AnimatorConditionMode mode, float threshold,
                                                               std::string parameter) {
    conditions.push_back({mode, std::move(parameter), threshold});
    return *this;
}

AnimatorStateTransition& AnimatorState::AddTransition(std::string destinationState) {
    AnimatorStateTransition& t = transitions.emplace_back();
    t.destinationState = std::move(destinationState);
    return t;
}

// No motion, or a clip whose length is zero or less, counts as one second, so the result is above
// zero and can be divided by.
float AnimatorState::length() const {
    if (!motion) return 1.0f;
    const float len = motion->length();
    return len > 0.0f ? len : 1.0f;
}

bool AnimatorState::loops() const {
    return motion && motion->isLooping();
}

AnimatorState& AnimatorControllerLayer::AddState(std::string stateName,
                                                 std::shared_ptr<AnimationClip> motion) {
    auto state = std::make_unique<AnimatorState>();
    state->name = std::move(stateName);
    state->motion = std::move(motion);
    // The vector owns each state through a pointer, so references returned earlier stay valid when
    // it grows.
    states.push_back(std::move(state));
    return *states.back();
}

AnimatorStateTransition& AnimatorControllerLayer::AddAnyStateTransition(std::string destinationState) {
    AnimatorStateTransition& t = anyStateTransitions.emplace_back();
    t.destinationState = std::move(destinationState);
    return t;
}

int AnimatorControllerLayer::FindState(const std::string& stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i]->name == stateName) return static_cast<int>(i);
    return -1;
}

int AnimatorControllerLayer::defaultStateIndex() const {
    if (states.empty()) return -1;
    // A defaultState that matches no state falls back to index 0; only a layer without states
    // gives -1.
    const int named = defaultState.empty() ? -1 : FindState(defaultState);
    return named >= 0 ? named : 0;
}

AnimatorControllerParameter& AnimatorController::AddParameter(std::string paramName,
                                                              AnimatorControllerParameterType type) {
    for (auto& p : parameters)
        if (p.name == paramName) {
            // Adding a known name again changes its type but keeps its index and default values.
            p.type = type;
            return p;
        }
    AnimatorControllerParameter& p = parameters.emplace_back();
    p.name = std::move(paramName);
    p.type = type;
    return p;
}

AnimatorControllerLayer& AnimatorController::AddLayer(std::string layerName) {
    AnimatorControllerLayer& layer = layers.emplace_back();
    layer.name = std::move(layerName);
    // The size already counts the new layer, so the first gets weight 1 and later ones start at 0.
    layer.defaultWeight = layers.size() == 1 ? 1.0f : 0.0f;
    return layer;
}

AnimatorControllerLayer& AnimatorController::baseLayer() {
    if (layers.empty()) AddLayer("Base Layer");
    return layers.front();
}

int AnimatorController::FindParameter(const std::string& paramName) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == paramName) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
