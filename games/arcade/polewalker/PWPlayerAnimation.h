#pragma once
// The hero's animation switcher: maps a state word ("idle", "run", "die") to a skeletal animation on
// track 0, never restarting the one already playing.
#include <string>

#include "engine/anim/Skeleton.h"
#include "engine/core/Engine.h"

class PWPlayerAnimation : public engine::Component {
  public:
    // The skeleton on the same object, taken on the first frame.
    engine::Ref<engine::Skeleton> skeletonAnimation;
    engine::SkeletonClip idle;
    engine::SkeletonClip run;
    engine::SkeletonClip die;
    // Declared state flags; nothing reads them.
    bool isIdle = false;
    bool isRun = false;
    bool isDie = false;

    void OnStart() override;
    void OnFrame() override {}
    void Move() {}

    void SetCharacterState(const std::string& state);
    void SetAnimation(const engine::SkeletonClip& animation, bool loop, float timeScale);

    std::string TypeName() const override { return "PWPlayerAnimation"; }
};
