#pragma once
// Animator: runs an AnimatorController on its object. Parameters drive transitions; each layer plays
// one state (or cross-fades between two); the states' clips write the object's properties and call
// their events on the object's components.
//
// Evaluation happens once per frame in OnLateFrame, in scaled time (or unscaled time with
// AnimatorUpdateMode::UnscaledTime), so parameters set in any OnFrame of that frame are seen at once.
// Play, CrossFade and parameter changes take effect immediately; the pose is written at the next
// evaluation.
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/PoseBuffer.h"
#include "engine/core/Component.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

struct AnimatorStateInfo {
    // True for the state's own name or its "Layer.State" path.
    bool IsName(std::string_view name) const;
    bool IsTag(std::string_view tag) const;

    int fullPathHash = 0;
    int shortNameHash = 0;
    // Same as fullPathHash.
    int nameHash = 0;
    int tagHash = 0;
    // Passes completed plus the fraction of the current pass; a state that does not loop keeps
    // counting past 1 while it holds its last pose.
    float normalizedTime = 0.0f;
    // Seconds of one pass at the state's speed.
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;
};

class Animator : public Component {
  public:
    static constexpr float kNoTime = -std::numeric_limits<float>::infinity();

    Animator() = default;
    explicit Animator(std::shared_ptr<AnimatorController> controller);

    // Stable 32-bit id of a parameter or state name (or "Layer.State" path).
    static int StringToHash(std::string_view name);

    const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const { return controller_; }
    // Assigning a controller starts it from its defaults.
    void SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller);

    // Multiplies every state's playback speed.
    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    // Off (the default): disabling the component or its object returns the controller to its default
    // states and parameter values.
    bool keepAnimatorControllerStateOnDisable = false;
    // Whether clip events are sent.
    bool fireEvents = true;

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    // Moves toward `value` with a critically damped step over `dampTime` (per-parameter velocity).
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    // A trigger stays set until a transition that tests it fires, or until it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool HasParameter(std::string_view name) const;
    int parameterCount() const { return static_cast<int>(params_.size()); }

    // Plays a state. Without a normalized time a state that is already playing (or being faded to)
    // keeps running; with one it starts again from there. layer -1 takes the first layer that has it.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kNoTime);
    // Fades from the current state to another over a fraction of the current state's length.
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = kNoTime);
    void CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer = -1,
                              float fixedTimeOffset = 0.0f);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
    // The state being faded to, or an empty info when the layer is not in a transition.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layerIndex) const;
    bool IsInTransition(int layerIndex) const;
    bool HasState(int layerIndex, int stateId) const;
    bool HasState(int layerIndex, std::string_view stateName) const;

    int layerCount() const { return static_cast<int>(layers_.size()); }
    int GetLayerIndex(std::string_view layerName) const;
    std::string GetLayerName(int layerIndex) const;
    // The base layer always weighs 1.
    void SetLayerWeight(int layerIndex, float weight);
    float GetLayerWeight(int layerIndex) const;

    // Back to the controller's default states, parameter values and layer weights.
    void Rebind();
    // Advances by `deltaTime` seconds and writes the pose now (also used by the frame).
    void Update(float deltaTime);

    void OnLateFrame() override;
    void OnDisabled() override;
    std::string TypeName() const override { return "Animator"; }

  private:
    struct Playback {
        int state = -1;
        double normalized = 0.0;
        // Events at the start time still fire (a state just entered at its offset).
        bool fresh = true;
    };
    struct Layer {
        float weight = 1.0f;
        Playback current;
        Playback next;
        bool inTransition = false;
        float transitionElapsed = 0.0f;
        float transitionDuration = 0.0f;
    };
    struct Param {
        float value = 0.0f;
        // Velocity of a damped float.
        float velocity = 0.0f;
    };

    const AnimatorControllerLayer* ControllerLayer(int index) const;
    const AnimatorState* State(int layer, int state) const;
    Param* FindParam(std::string_view name, AnimatorControllerParameterType type, const char* call);
    const Param* FindParam(std::string_view name, AnimatorControllerParameterType type,
                           const char* call) const;
    bool ResolveState(std::string_view stateName, int& layer, int& state, const char* call) const;
    bool ConditionsHold(const AnimatorStateTransition& t) const;
    bool ExitTimeReached(const AnimatorStateTransition& t, double before, double after) const;
    void ConsumeTriggers(const AnimatorStateTransition& t);
    void StartTransition(int layer, int destination, float seconds, float offset);
    void EnterState(Layer& layer, int state, double normalized);
    void AdvanceLayer(int index, float deltaTime);
    void CheckTransitions(int index, double before);
    void FireStateEvents(int layer, Playback& playback, double before);
    void SampleLayer(int index, PoseBuffer& pose) const;
    AnimatorStateInfo Info(int layer, const Playback& playback) const;
    void WarnOnce(const std::string& text) const;

    std::shared_ptr<AnimatorController> controller_;
    std::vector<Layer> layers_;
    std::vector<Param> params_;
    // Warnings already logged, so a per-frame call with a bad name logs once.
    mutable std::set<std::string> warned_;
};

}  // namespace engine
