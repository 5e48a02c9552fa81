#pragma once
// The winged character's animation switcher: maps a state word ("die", "jumb") to a skeletal
// animation on track 0, never restarting the one already playing.
#include <string>

#include "engine/anim/Skeleton.h"
#include "engine/core/Engine.h"

class HGPlayerAnimation : public engine::Component {
  public:
    // The skeleton on the same object, taken on the first frame.
    engine::Ref<engine::Skeleton> skeletonAnimation;
    // Held for the scene; no state word uses it.
    engine::SkeletonClip idle;
    engine::SkeletonClip die;
    engine::SkeletonClip jumb;
    // Declared state flags; nothing reads them.
    bool isDie = false;
    bool isJumb = false;

    void OnStart() override;

    void SetCharacterState(const std::string& state);
    void SetAnimation(const engine::SkeletonClip& animation, bool loop, float timeScale);

    std::string TypeName() const override { return "HGPlayerAnimation"; }
};
