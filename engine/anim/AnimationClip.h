#pragma once
// An animation clip: float curves that drive properties of objects found by path under the animated
// object ("" is the object itself, "Child/Sub" a descendant), and events that call a named method on
// the components of the animated object at a time.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"

namespace engine {

class SceneObject;
class PoseBuffer;

// Default defers to the player (the legacy player's wrap mode, else Once).
enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    // Passed to the method; empty for a method without a parameter.
    std::any argument;
};

struct CurveBinding {
    std::string path;
    std::string property;
    AnimationCurve curve;
    // Set for a callback curve: receives the object at `path` and the sampled value.
    std::function<void(SceneObject*, float)> callback;
};

class AnimationClip {
  public:
    explicit AnimationClip(std::string name = {}, float length = 0.0f, WrapMode wrapMode = WrapMode::Default);
    static std::shared_ptr<AnimationClip> Create(std::string name, float length,
                                                 WrapMode wrapMode = WrapMode::Default);

    std::string name;
    WrapMode wrapMode = WrapMode::Default;

    // The explicit length when set, else the time of the latest key or event.
    float length() const;
    void SetLength(float seconds) { length_ = seconds; }
    bool isLooping() const { return wrapMode == WrapMode::Loop || wrapMode == WrapMode::PingPong; }

    // Drives a named property (see PropertyBinders); a second curve for the same path and property
    // replaces the first.
    void SetCurve(std::string relativePath, std::string property, AnimationCurve curve);
    // A curve whose values go to `callback` with the object at `relativePath`.
    void SetCallbackCurve(std::string relativePath, AnimationCurve curve,
                          std::function<void(SceneObject*, float)> callback);
    void ClearCurves() { curves_.clear(); }
    // Events are kept in time order; events of equal time keep the order they were added.
    void AddEvent(AnimationEvent event);
    const std::vector<AnimationEvent>& events() const { return events_; }
    const std::vector<CurveBinding>& curves() const { return curves_; }

    // Clip-local time of a running time under a wrap mode (Default reads as `fallback`).
    float WrapTime(double time, WrapMode fallback = WrapMode::Once) const;
    // Adds every curve's value at clip-local `time` to `pose` with `weight`.
    void Sample(float time, float weight, PoseBuffer& pose) const;
    // Evaluates the clip at `time` and writes it to `root` at once.
    void SampleAnimation(SceneObject* root, float time) const;

    // Calls the events whose running times lie in (from, to] (also `from` itself when
    // `includeFrom`), once per pass of the clip: a frame that skips past an event, or past several
    // loops, still calls it once for every pass it covered. Looping modes repeat the events every
    // length; Once and ClampForever call each at most once. Nothing runs backwards.
    void FireEvents(SceneObject* receiver, double from, double to, bool includeFrom,
                    WrapMode fallback = WrapMode::Once) const;
    // Sends one event to the components of `receiver`; logs when none of them has the method.
    void SendEvent(SceneObject* receiver, const AnimationEvent& event) const;

  private:
    float length_ = 0.0f;
    std::vector<CurveBinding> curves_;
    std::vector<AnimationEvent> events_;
};

}  // namespace engine
