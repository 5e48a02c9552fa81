/*
 * Turns a state word into a skeleton clip with its own loop flag and speed. OnStart must find the
 * skeleton first; until then, state changes are ignored.
 */
#include "games/platformer/characters/TTPlayerAnimation.h"

namespace Tandemtrek {

void TTPlayerAnimation::OnStart() {
    skeletonAnimation = GetComponent<engine::Skeleton>();
    if (skeletonAnimation) SetCharacterState("idle");
}

void TTPlayerAnimation::SetCharacterState(std::string_view state) {
    struct Entry {
        const char* word;
        const engine::SkeletonClip* animation;
        bool loop;
        float timeScale;
    };
    // "walk" shares the run clip and its double speed. A word outside this table leaves the
    // animation as it is.
    const Entry states[] = {{"idle", &idle, true, 1.0f},
                            {"run", &run, true, 2.0f},
                            {"walk", &run, true, 2.0f},
                            {"die", &die, false, 1.0f},
                            {"jump", &jump, false, 1.0f}};
    engine::Skeleton* skeleton = skeletonAnimation.get();
    if (skeleton == nullptr) return;
    for (const Entry& entry : states) {
        if (state != entry.word) continue;
        // Compared by clip name, so repeating a state does not restart its clip, and "walk" after
        // "run" changes nothing.
        if (skeleton->AnimationName() != entry.animation->name())
            SetAnimation(*entry.animation, entry.loop, entry.timeScale);
        return;
    }
}

void TTPlayerAnimation::SetAnimation(const engine::SkeletonClip& animation, bool loop, float timeScale) {
    engine::Skeleton* skeleton = skeletonAnimation.get();
    if (skeleton == nullptr) return;
    const auto entry = skeleton->AnimationState().SetAnimation(0, animation, loop);
    // The speed is set on the new track entry, not on the whole skeleton.
    if (entry) entry->TimeScale = timeScale;
}

}  // namespace Tandemtrek
