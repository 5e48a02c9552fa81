#pragma once
// The winged character's animation switcher: maps a state word ("die", "jumb") to a skeletal
// animation on track 0, never restarting the one already playing.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"

class HGPlayerAnimation : public engine::Component {
  public:
    // The skeleton on the same object, taken on the first frame.
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    // Held for the scene; no state word uses it.
    engine::AnimationReferenceAsset idle;
    engine::AnimationReferenceAsset die;
    engine::AnimationReferenceAsset jumb;
    // Declared state flags; nothing reads them.
    bool isDie = false;
    bool isJumb = false;

    void Start() override;

    void SetCharacterState(const std::string& state);
    void SetAnimation(const engine::AnimationReferenceAsset& animation, bool loop, float timeScale);

    std::string TypeName() const override { return "HGPlayerAnimation"; }
};
