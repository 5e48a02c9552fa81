/*
 * Stores named animations and finds them by a linear scan. Names stay unique because adding an
 * existing one overwrites it.
 */
#include "engine/anim/SkeletonDesc.h"

namespace engine {

SkeletalAnimation& SkeletonDesc::AddAnimation(std::string name, float duration,
                                              std::shared_ptr<AnimationClip> clip,
                                              std::function<void(SceneObject*, float)> pose) {
    // The length must be read before the clip is moved from below.
    if (duration <= 0.0f && clip) duration = clip->length();
    auto animation = std::make_unique<SkeletalAnimation>();
    animation->name = std::move(name);
    animation->duration = duration;
    animation->clip = std::move(clip);
    animation->pose = std::move(pose);
    for (auto& existing : animations_) {
        // The new data is moved into the existing object, so pointers from FindAnimation stay
        // valid and see the replacement.
        if (existing->name == animation->name) {
            *existing = std::move(*animation);
            return *existing;
        }
    }
    animations_.push_back(std::move(animation));
    return *animations_.back();
}

const SkeletalAnimation* SkeletonDesc::FindAnimation(std::string_view name) const {
    for (const auto& a : animations_)
        if (a->name == name) return a.get();
    return nullptr;
}

}  // namespace engine
