#pragma once
// The thief's animation switcher: maps a state word ("idle", "run", "die", "fly", "jump") to a
// skeletal animation on track 0, never restarting the one already playing.
#include <string>

#include "engine/anim/Skeleton.h"
#include "engine/core/Engine.h"

class NLPlayerAnimation : public engine::Component {
  public:
    // The skeleton on the same object, taken on the first frame.
    engine::Ref<engine::Skeleton> skeletonAnimation;
    engine::SkeletonClip idle;
    engine::SkeletonClip run;
    engine::SkeletonClip die;
    engine::SkeletonClip jump;
    engine::SkeletonClip fly;
    // Declared state flags; nothing reads them.
    bool isIdle = false;
    bool isRun = false;
    bool isDie = false;
    bool isJumb = false;
    bool isFly = false;

    void OnStart() override;

    void SetCharacterState(const std::string& state);
    void SetAnimation(const engine::SkeletonClip& animation, bool loop, float timeScale);

    std::string TypeName() const override { return "NLPlayerAnimation"; }
};
