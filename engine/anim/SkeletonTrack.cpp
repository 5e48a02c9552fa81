/*
 * Works out where an entry stands in its animation from the unwrapped TrackTime; an entry with no
 * animation counts as zero length.
 */
#include "engine/anim/SkeletonTrack.h"

#include <algorithm>
#include <cmath>

namespace engine {

const std::string& SkeletonTrack::animationName() const {
    static const std::string none;
    return animation_ ? animation_->name : none;
}

float SkeletonTrack::AnimationTime() const {
    const float duration = animation_ ? animation_->duration : 0.0f;
    if (duration <= 0.0f) return 0.0f;
    // With a duration of 2, a track time of 5 gives 1 here and 2 when not looping.
    if (Loop) return std::fmod(std::max(TrackTime, 0.0f), duration);
    return std::clamp(TrackTime, 0.0f, duration);
}

bool SkeletonTrack::IsComplete() const {
    const float duration = animation_ ? animation_->duration : 0.0f;
    return TrackTime >= duration;
}

}  // namespace engine
