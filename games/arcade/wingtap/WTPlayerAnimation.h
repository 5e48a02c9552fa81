#pragma once
// The bird's animation switcher: maps a state word ("die", "run") to a skeletal animation on track 0,
// and leaves an animation that already plays running.
#include <string_view>

#include "engine/anim/Skeleton.h"
#include "engine/core/Engine.h"

class WTPlayerAnimation : public engine::Component {
  public:
    // The skeleton on this object, taken on the first frame.
    engine::Ref<engine::Skeleton> skeletonAnimation;
    engine::SkeletonClip die;
    engine::SkeletonClip run;
    // Declared with the states; nothing reads them.
    bool isDie = false;
    bool isRun = false;

    void OnStart() override;
    // Plays the animation of the first state named `state`, unless it already plays; other words
    // change nothing.
    void SetCharacterState(std::string_view state);
    void SetAnimation(const engine::SkeletonClip& animation, bool loop, float timeScale);

    std::string TypeName() const override { return "WTPlayerAnimation"; }
};
