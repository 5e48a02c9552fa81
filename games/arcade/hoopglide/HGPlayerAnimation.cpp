/*
 * Turns a state word into a clip change: SetCharacterState picks the clip from a small table and
 * SetAnimation puts it on the skeleton found at start. Without a skeleton the calls do nothing.
 */
#include "games/arcade/hoopglide/HGPlayerAnimation.h"

#include <array>

using namespace engine;

void HGPlayerAnimation::OnStart() {
    skeletonAnimation = GetComponent<Skeleton>();
    if (!skeletonAnimation) return;
    // "run" is none of this character's states, so the scene's start animation keeps playing.
    SetCharacterState("run");
}

void HGPlayerAnimation::SetCharacterState(const std::string& state) {
    if (!skeletonAnimation) return;
    struct Entry {
        const char* word;
        const SkeletonClip* animation;
        bool loop;
    };
    // "die" plays once and "jumb" loops; a word outside the table changes nothing.
    const std::array<Entry, 2> states{{{"die", &die, false}, {"jumb", &jumb, true}}};
    for (const Entry& entry : states) {
        if (state != entry.word) continue;
        // The playing clip's name is compared with the word, so each clip must be named exactly
        // like its word.
        if (skeletonAnimation->AnimationName() != entry.word)
            SetAnimation(*entry.animation, entry.loop, 1.0f);
        return;
    }
}

void HGPlayerAnimation::SetAnimation(const SkeletonClip& animation, bool loop, float timeScale) {
    if (!skeletonAnimation) return;
    auto entry = skeletonAnimation->AnimationState().SetAnimation(0, animation, loop);
    if (entry) entry->TimeScale = timeScale;
}
