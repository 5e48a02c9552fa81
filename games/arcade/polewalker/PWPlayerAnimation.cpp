/*
 * Turns state words into skeleton animations. SetCharacterState picks the clip and its looping,
 * and SetAnimation starts it; without a skeleton both do nothing, and an unknown word changes
 * nothing.
 */
#include "games/arcade/polewalker/PWPlayerAnimation.h"

#include <array>

using namespace engine;

void PWPlayerAnimation::OnStart() {
    skeletonAnimation = GetComponent<Skeleton>();
    if (!skeletonAnimation) return;
    SetCharacterState("idle");
}

void PWPlayerAnimation::SetCharacterState(const std::string& state) {
    if (!skeletonAnimation) return;
    struct Entry {
        const char* word;
        const SkeletonClip* animation;
        bool loop;
    };
    const std::array<Entry, 3> states{{{"idle", &idle, true}, {"run", &run, true}, {"die", &die, false}}};
    for (const Entry& entry : states) {
        if (state != entry.word) continue;
        // Compares the playing animation's name with the word itself, so the clips must be named
        // "idle", "run" and "die" for this check to work.
        if (skeletonAnimation->AnimationName() != entry.word)
            SetAnimation(*entry.animation, entry.loop, 1.0f);
        return;
    }
}

void PWPlayerAnimation::SetAnimation(const SkeletonClip& animation, bool loop, float timeScale) {
    if (!skeletonAnimation) return;
    auto entry = skeletonAnimation->AnimationState().SetAnimation(0, animation, loop);
    if (entry) entry->TimeScale = timeScale;
}
