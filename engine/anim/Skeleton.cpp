/*
 * Drives a track-based animation state: time advances in OnFrame, and the pose is written in
 * OnLateFrame. The name accessors work on track 0 only.
 */
#include "engine/anim/Skeleton.h"

#include "engine/core/Time.h"

namespace engine {

std::string Skeleton::AnimationName() const {
    const auto current = state_.GetCurrent(0);
    return current ? current->animationName() : std::string();
}

void Skeleton::SetAnimationName(const std::string& name) {
    // Returning early keeps a running animation from restarting, but a changed loop flag is not
    // applied either.
    if (name == AnimationName()) return;
    if (name.empty()) {
        state_.ClearTrack(0);
        return;
    }
    state_.SetAnimation(0, name, loop);
}

void Skeleton::OnCreate() {
    if (!startingAnimation.empty()) state_.SetAnimation(0, startingAnimation, startingLoop);
}

void Skeleton::OnFrame() {
    state_.Update(Time::deltaTime() * timeScale);
}

void Skeleton::OnLateFrame() {
    state_.Apply(sceneObject());
}

}  // namespace engine
