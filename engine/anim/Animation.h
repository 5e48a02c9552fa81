#pragma once
// Legacy clip playback: clips held by name, played, cross-faded and stopped directly, without a state
// machine. Evaluated in OnLateFrame in scaled time, like the Animator.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

enum class PlayMode { StopSameLayer, StopAll };

// One clip's playback on an Animation, as `animation["name"]` reads it.
class AnimationState {
  public:
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    // Running seconds of the clip (not wrapped); set it to seek.
    float time = 0.0f;
    float speed = 1.0f;
    float weight = 0.0f;
    // Playing states are enabled.
    bool enabled = false;
    // Default takes the Animation's wrapMode, then the clip's.
    WrapMode wrapMode = WrapMode::Default;

    float length() const { return clip ? clip->length() : 0.0f; }
    float normalizedTime() const;
    void SetNormalizedTime(float value);

  private:
    friend class Animation;
    // Weight change per second while fading; 0 when not fading.
    float fadeRate = 0.0f;
    float targetWeight = 0.0f;
    // Running time of the previous evaluation, from which events fire.
    double eventsFrom = 0.0;
    bool fresh = true;
};

class Animation : public Component {
  public:
    // The clip Play() plays; it is added as a state under its own name.
    std::shared_ptr<AnimationClip> clip;
    // Plays `clip` when the object is first enabled.
    bool playAutomatically = true;
    // Applies to states whose wrap mode is Default, before the clip's own.
    WrapMode wrapMode = WrapMode::Default;

    void AddClip(std::shared_ptr<AnimationClip> clip, std::string newName);
    void RemoveClip(std::string_view clipName);
    std::shared_ptr<AnimationClip> GetClip(std::string_view clipName) const;
    int GetClipCount() const { return static_cast<int>(states_.size()); }

    // The state of that clip name, or null.
    AnimationState* operator[](std::string_view clipName);
    AnimationState* GetState(std::string_view clipName) { return (*this)[clipName]; }

    // Plays the default clip; false when there is none.
    bool Play(PlayMode mode = PlayMode::StopSameLayer);
    // Plays a clip by name. One that is already playing is not rewound; the others stop.
    bool Play(std::string_view clipName, PlayMode mode = PlayMode::StopSameLayer);
    // Fades the clip in over `fadeLength` seconds and the others out.
    void CrossFade(std::string_view clipName, float fadeLength = 0.3f,
                   PlayMode mode = PlayMode::StopSameLayer);
    void Stop();
    void Stop(std::string_view clipName);
    void Rewind();
    void Rewind(std::string_view clipName);
    bool IsPlaying(std::string_view clipName) const;
    bool isPlaying() const;
    // Writes the current pose without advancing.
    void Sample();

    void OnEnabled() override;
    void OnLateFrame() override;
    std::string TypeName() const override { return "Animation"; }

  private:
    AnimationState* Find(std::string_view clipName);
    const AnimationState* Find(std::string_view clipName) const;
    AnimationState* EnsureDefault();
    WrapMode EffectiveWrap(const AnimationState& state) const;
    // Advances one state; true when its fade-out has just ended.
    bool Advance(AnimationState& state, float deltaTime);
    void WritePose();

    std::vector<std::unique_ptr<AnimationState>> states_;
    bool autoPlayed_ = false;
};

}  // namespace engine
