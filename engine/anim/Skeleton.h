#pragma once
// The 2D skeletal stand-in's component: named animations on tracks with loop and time scale. The
// state advances in OnFrame (scaled time, times timeScale) and poses the object in OnLateFrame.
#include <memory>
#include <string>

#include "engine/anim/SkeletonState.h"
#include "engine/core/Component.h"

namespace engine {

class Skeleton : public Component {
  public:
    Skeleton() = default;
    explicit Skeleton(std::shared_ptr<SkeletonDesc> data) { SetSkeletonData(std::move(data)); }

    void SetSkeletonData(std::shared_ptr<SkeletonDesc> data) { state_.SetData(std::move(data)); }
    const std::shared_ptr<SkeletonDesc>& skeletonData() const { return state_.Data(); }

    SkeletonState& AnimationState() { return state_; }
    const SkeletonState& AnimationState() const { return state_; }
    SkeletonState& state() { return state_; }

    // Multiplies every track's time advance.
    float timeScale = 1.0f;
    // Loop flag used by SetAnimationName.
    bool loop = false;
    // Set on track 0 when the component wakes (the scene's start animation); empty sets nothing.
    std::string startingAnimation;
    bool startingLoop = false;

    // Name of track 0's current animation, or empty.
    std::string AnimationName() const;
    // Sets an animation on track 0 with `loop`; the current name again does nothing, empty clears.
    void SetAnimationName(const std::string& name);

    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;
    std::string TypeName() const override { return "SkeletonAnimation"; }

  private:
    SkeletonState state_;
};

}  // namespace engine
