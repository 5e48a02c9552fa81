#pragma once
// The state machine an Animator runs, built in code by scene builders: parameters, layers with
// weights, states (a clip or an empty motion, a speed) and transitions with conditions, exit time and
// duration, plus "any state" transitions. Shared between every Animator that uses it.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

// If/IfNot test a bool or trigger; Greater/Less a float or int; Equals/NotEqual an int.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

struct AnimatorStateTransition {
    std::string destinationState;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    // Normalized time of the source state at which the transition may leave; below 1 it is tested
    // on every loop of a looping state.
    float exitTime = 1.0f;
    // Seconds when hasFixedDuration, else a fraction of the source state's length; 0 switches at once.
    float duration = 0.0f;
    bool hasFixedDuration = true;
    // Normalized time the destination starts at.
    float offset = 0.0f;
    // For "any state" transitions: whether the destination may interrupt itself.
    bool canTransitionToSelf = true;

    AnimatorStateTransition& AddCondition(AnimatorConditionMode mode, float threshold, std::string parameter);
};

struct AnimatorState {
    std::string name;
    std::string tag;
    // Null for an empty motion, which runs for one second per pass and drives nothing.
    std::shared_ptr<AnimationClip> motion;
    float speed = 1.0f;
    // Deques keep references from the Add functions valid while a builder adds more.
    std::deque<AnimatorStateTransition> transitions;

    AnimatorStateTransition& AddTransition(std::string destinationState);
    // Length in seconds of one pass at speed 1.
    float length() const;
    bool loops() const;
};

enum class AnimatorLayerBlendingMode { Override };

struct AnimatorControllerLayer {
    std::string name;
    float defaultWeight = 1.0f;
    AnimatorLayerBlendingMode blendingMode = AnimatorLayerBlendingMode::Override;
    // The layer's states; the first added is the default unless defaultState names another.
    std::vector<std::unique_ptr<AnimatorState>> states;
    std::deque<AnimatorStateTransition> anyStateTransitions;
    std::string defaultState;

    AnimatorState& AddState(std::string name, std::shared_ptr<AnimationClip> motion = nullptr);
    AnimatorStateTransition& AddAnyStateTransition(std::string destinationState);
    // Index of the state of that name, or -1.
    int FindState(const std::string& name) const;
    int defaultStateIndex() const;
};

class AnimatorController {
  public:
    explicit AnimatorController(std::string name = {}) : name(std::move(name)) {}
    static std::shared_ptr<AnimatorController> Create(std::string name = {}) {
        return std::make_shared<AnimatorController>(std::move(name));
    }

    std::string name;
    std::deque<AnimatorControllerParameter> parameters;
    std::deque<AnimatorControllerLayer> layers;

    AnimatorControllerParameter& AddParameter(std::string name, AnimatorControllerParameterType type);
    // The new layer; the first layer is the base layer and always weighs 1.
    AnimatorControllerLayer& AddLayer(std::string name);
    // The base layer, made on first use.
    AnimatorControllerLayer& baseLayer();
    int FindParameter(const std::string& name) const;
};

}  // namespace engine
