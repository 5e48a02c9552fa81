/*
 * Turns state words into clip changes on the skeleton of the same object. The first frame looks
 * the skeleton up and starts the looping run; later words pass through a small table to the call
 * that sets the clip, its looping and its speed.
 */
#include "games/arcade/wingtap/WTPlayerAnimation.h"

void WTPlayerAnimation::OnStart() {
    skeletonAnimation = GetComponent<engine::Skeleton>();
    if (!skeletonAnimation) return;
    SetCharacterState("run");
}

void WTPlayerAnimation::SetCharacterState(std::string_view state) {
    struct Entry {
        const char* word;
        const engine::SkeletonClip* animation;
        bool loop;
    };
    const Entry states[] = {{"die", &die, false}, {"run", &run, true}};
    engine::Skeleton* skeleton = skeletonAnimation.get();
    for (const Entry& entry : states) {
        if (state != entry.word) continue;
        // Compares the playing clip's name with the word, so a clip must be named like its word or
        // a repeated call would restart it.
        if (skeleton != nullptr && skeleton->AnimationName() != entry.word)
            SetAnimation(*entry.animation, entry.loop, 1.0f);
        return;
    }
}

void WTPlayerAnimation::SetAnimation(const engine::SkeletonClip& animation, bool loop,
                                     float timeScale) {
    engine::Skeleton* skeleton = skeletonAnimation.get();
    if (skeleton == nullptr) return;
    const auto entry = skeleton->AnimationState().SetAnimation(0, animation, loop);
    if (entry) entry->TimeScale = timeScale;
}
