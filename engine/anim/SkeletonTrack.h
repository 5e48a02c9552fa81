#pragma once
// One animation set or queued on a track of a SkeletonState.
#include <memory>
#include <string>

#include "engine/anim/SkeletonDesc.h"
#include "engine/core/Action.h"

namespace engine {

class SkeletonTrack {
  public:
    // The animation played, or null for an entry whose animation was not found.
    const SkeletalAnimation* Animation() const { return animation_; }
    const std::string& animationName() const;
    int TrackIndex() const { return trackIndex_; }

    bool Loop = false;
    // Multiplies the track's time advance (with the state's and the component's time scales).
    float TimeScale = 1.0f;
    // Seconds to wait before this entry starts; for a queued entry, the current entry's track time
    // at which it takes over.
    float Delay = 0.0f;
    // Seconds this entry has played (not wrapped).
    float TrackTime = 0.0f;

    // Time within the animation: wrapped when looping, held at the end otherwise.
    float AnimationTime() const;
    // True once one pass has finished.
    bool IsComplete() const;

    // Listeners on this entry alone; the state's listeners hear every entry.
    Action<SkeletonTrack&> Start;
    Action<SkeletonTrack&> Interrupt;
    Action<SkeletonTrack&> End;
    Action<SkeletonTrack&> Complete;

    // The entry queued after this one, if any.
    std::shared_ptr<SkeletonTrack> Next() const { return next_; }

  private:
    friend class SkeletonState;
    const SkeletalAnimation* animation_ = nullptr;
    // Keeps the animation alive when the skeleton's data is swapped while this entry plays.
    std::shared_ptr<const SkeletonDesc> data_;
    int trackIndex_ = 0;
    std::shared_ptr<SkeletonTrack> next_;
    // Passes whose completion has been announced.
    long completedPasses_ = 0;
};

}  // namespace engine
