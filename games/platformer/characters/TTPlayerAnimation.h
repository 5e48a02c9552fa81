#pragma once
// A character's skeletal animation switcher: "idle" and "run" (or "walk") loop, "die" and "jump"
// play once; a state whose animation already plays changes nothing.
#include <string>
#include <string_view>

#include "engine/anim/Skeleton.h"
#include "engine/core/Engine.h"

namespace Tandemtrek {

class TTPlayerAnimation : public engine::Component {
  public:
    // The skeleton on this object, found on the first frame.
    engine::Ref<engine::Skeleton> skeletonAnimation;
    engine::SkeletonClip idle;
    engine::SkeletonClip run;
    engine::SkeletonClip die;
    engine::SkeletonClip jump;

    void SetCharacterState(std::string_view state);
    void SetAnimation(const engine::SkeletonClip& animation, bool loop, float timeScale);

    void OnStart() override;

    std::string TypeName() const override { return "TTPlayerAnimation"; }
};

}  // namespace Tandemtrek
