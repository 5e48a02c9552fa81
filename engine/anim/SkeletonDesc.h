#pragma once
// The 2D skeletal stand-in's assets: a set of named animations with durations. There is no real
// skeleton; each animation poses the character through an AnimationClip sampled on the skeleton's
// object, or through a callback, at the animation's time.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

class SceneObject;

struct SkeletalAnimation {
    std::string name;
    // Seconds of one pass.
    float duration = 0.0f;
    // Optional pose drivers, applied in this order at the animation's time.
    std::shared_ptr<AnimationClip> clip;
    std::function<void(SceneObject*, float)> pose;

    const std::string& Name() const { return name; }
    float Duration() const { return duration; }
};

class SkeletonDesc {
  public:
    static std::shared_ptr<SkeletonDesc> Create() { return std::make_shared<SkeletonDesc>(); }

    // Adds (or replaces) an animation by name; a clip sets the duration when none is given.
    SkeletalAnimation& AddAnimation(std::string name, float duration,
                                    std::shared_ptr<AnimationClip> clip = nullptr,
                                    std::function<void(SceneObject*, float)> pose = {});
    const SkeletalAnimation* FindAnimation(std::string_view name) const;
    const std::vector<std::unique_ptr<SkeletalAnimation>>& animations() const { return animations_; }

  private:
    std::vector<std::unique_ptr<SkeletalAnimation>> animations_;
};

// A reference to one animation of a skeleton by its name, as scene data holds it.
struct SkeletonClip {
    SkeletonClip() = default;
    SkeletonClip(std::string name) : animationName(std::move(name)) {}
    SkeletonClip(const char* name) : animationName(name) {}
    SkeletonClip(std::string_view name) : animationName(name) {}

    std::string animationName;
    const std::string& name() const { return animationName; }
};

}  // namespace engine
