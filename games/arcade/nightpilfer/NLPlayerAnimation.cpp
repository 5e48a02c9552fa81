/*
 * Plays skeletal clips by state word. NLPlayer sends a word on landing, on leaving a roof and on
 * death, and SetCharacterState looks it up in a table that pairs it with a clip and a loop flag.
 * Requests are dropped until OnStart has found a skeleton, and an unknown word leaves the current
 * animation running.
 */
#include "games/arcade/nightpilfer/NLPlayerAnimation.h"

#include <array>

using namespace engine;

void NLPlayerAnimation::OnStart() {
    skeletonAnimation = GetComponent<Skeleton>();
    if (!skeletonAnimation) return;
    SetCharacterState("run");
}

void NLPlayerAnimation::SetCharacterState(const std::string& state) {
    if (!skeletonAnimation) return;
    struct Entry {
        const char* word;
        const SkeletonClip* animation;
        bool loop;
    };
    const std::array<Entry, 5> states{{{"idle", &idle, false},
                                       {"run", &run, true},
                                       {"die", &die, false},
                                       {"fly", &fly, true},
                                       {"jump", &jump, false}}};
    for (const Entry& entry : states) {
        if (state != entry.word) continue;
        // The playing animation's name is compared with the state word, so this check works only
        // if the clips are named like their words.
        if (skeletonAnimation->AnimationName() != entry.word)
            SetAnimation(*entry.animation, entry.loop, 1.0f);
        return;
    }
}

void NLPlayerAnimation::SetAnimation(const SkeletonClip& animation, bool loop, float timeScale) {
    if (!skeletonAnimation) return;
    auto entry = skeletonAnimation->AnimationState().SetAnimation(0, animation, loop);
    if (entry) entry->TimeScale = timeScale;
}
