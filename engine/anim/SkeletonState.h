#pragma once
// Tracks of animations for the 2D skeletal stand-in: each track plays one entry at a time and may
// hold a queue of entries that follow it. Higher tracks pose over lower ones. Animations switch at
// once (no mixing).
//
// Events, on the entry and then on the state: Start when an entry begins (inside the call that set
// it, or when a queued entry takes over), Complete at the end of every pass, Interrupt and End when
// an entry is replaced or cleared. At a queued hand-over the order is Complete, Interrupt and End of
// the old entry, then Start of the new.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonDesc.h"
#include "engine/anim/SkeletonTrack.h"
#include "engine/core/Action.h"

namespace engine {

class SceneObject;

class SkeletonState {
  public:
    explicit SkeletonState(std::shared_ptr<SkeletonDesc> data = nullptr) : data_(std::move(data)) {}

    void SetData(std::shared_ptr<SkeletonDesc> data) { data_ = std::move(data); }
    const std::shared_ptr<SkeletonDesc>& Data() const { return data_; }

    float TimeScale = 1.0f;

    // Replaces the track's entry and its queue. An unknown name logs and returns an entry that is
    // on no track, so a caller may still set its time scale.
    // An animation is named by a reference asset or directly by its name.
    std::shared_ptr<SkeletonTrack> SetAnimation(int trackIndex, const SkeletonClip& animation,
                                                bool loop);
    // Queues an entry after the track's last one. A delay of 0 or less counts from the end of the
    // last entry's pass (its current pass when it loops); on an empty track the entry starts now,
    // after `delay` seconds.
    std::shared_ptr<SkeletonTrack> AddAnimation(int trackIndex, const SkeletonClip& animation,
                                                bool loop, float delay);
    void ClearTrack(int trackIndex);
    void ClearTracks();
    // The track's current entry, or null.
    std::shared_ptr<SkeletonTrack> GetCurrent(int trackIndex) const;
    int trackCount() const { return static_cast<int>(tracks_.size()); }

    // Advances every track by `delta` seconds (times TimeScale), with queued hand-overs and events.
    void Update(float delta);
    // Poses `target` from every track, lowest first.
    void Apply(SceneObject* target) const;

    Action<SkeletonTrack&> Start;
    Action<SkeletonTrack&> Interrupt;
    Action<SkeletonTrack&> End;
    Action<SkeletonTrack&> Complete;

  private:
    std::shared_ptr<SkeletonTrack> MakeEntry(int trackIndex, std::string_view animationName, bool loop,
                                             const char* call);
    void SetCurrent(int trackIndex, std::shared_ptr<SkeletonTrack> entry);
    void AnnounceCompletions(SkeletonTrack& entry);
    void Emit(Action<SkeletonTrack&> SkeletonTrack::*event, Action<SkeletonTrack&>& stateEvent, SkeletonTrack& entry);
    void AdvanceTrack(int trackIndex, float delta);

    std::shared_ptr<SkeletonDesc> data_;
    std::vector<std::shared_ptr<SkeletonTrack>> tracks_;
};

}  // namespace engine
