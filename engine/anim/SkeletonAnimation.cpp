/*
 * Forwards component callbacks to the animation state: Awake sets the starting animation, Update
 * advances scaled time and LateUpdate applies the pose.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/core/Time.h"

namespace engine {

std::string SkeletonAnimation::AnimationName() const {
    const auto current = state_.GetCurrent(0);
    return current ? current->animationName() : std::string();
}

void SkeletonAnimation::SetAnimationName(const std::string& name) {
    // With nothing on track 0 the current name is empty, so passing an empty name also ends here.
    if (name == AnimationName()) return;
    if (name.empty()) {
        state_.ClearTrack(0);
        return;
    }
    state_.SetAnimation(0, name, loop);
}

void SkeletonAnimation::Awake() {
    if (!startingAnimation.empty()) state_.SetAnimation(0, startingAnimation, startingLoop);
}

void SkeletonAnimation::Update() {
    state_.Update(Time::deltaTime() * timeScale);
}

void SkeletonAnimation::LateUpdate() {
    state_.Apply(gameObject());
}

}  // namespace engine
