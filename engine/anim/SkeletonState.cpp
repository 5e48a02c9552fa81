/*
 * Plays animations on numbered tracks. Each slot of tracks_ holds the entry now playing, and later
 * entries hang behind it in a chain through next_. SetAnimation and AddAnimation fill the slots
 * and chains, Update moves the entries' times, fires their events and hands over to queued
 * entries, and Apply only reads those times to pose an object, so it shows what the last Update
 * left. Listeners run in the middle of these steps and may change the tracks themselves, which is
 * why the advancing code compares the slot with its entry again after it fires events.
 */
#include "engine/anim/SkeletonState.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// More hand-overs than this in one update means a queue of zero-length entries; stop there.
constexpr int kMaxHandOvers = 64;

float DurationOf(const SkeletonTrack& e) {
    return e.Animation() ? e.Animation()->duration : 0.0f;
}

}  // namespace

// The member pointer picks the entry's own event and the reference picks the state's, so callers
// must pass two of the same kind. The entry goes by reference: the caller has to hold a shared
// pointer to it until both calls return.
void SkeletonState::Emit(Action<SkeletonTrack&> SkeletonTrack::*event, Action<SkeletonTrack&>& stateEvent,
                                  SkeletonTrack& entry) {
    (entry.*event)(entry);
    stateEvent(entry);
}

std::shared_ptr<SkeletonTrack> SkeletonState::MakeEntry(int trackIndex, std::string_view animationName,
                                                        bool loop, const char* call) {
    auto entry = std::make_shared<SkeletonTrack>();
    entry->trackIndex_ = trackIndex;
    entry->Loop = loop;
    const SkeletalAnimation* animation = data_ ? data_->FindAnimation(animationName) : nullptr;
    if (animation == nullptr) {
        Log::Error(std::string("AnimationState.") + call +
                   ": animation not found: " + std::string(animationName));
        // The result is never null, even for an unknown name, so callers test Animation() and not
        // the pointer.
        return entry;
    }
    entry->animation_ = animation;
    entry->data_ = data_;
    return entry;
}

// Expects an index of 0 or more, which the callers check; tracks added by the resize start empty.
// The slot is changed before any event fires, so a listener that asks for the current entry
// already sees the new one, while the local copy keeps the old entry alive until its events are
// done.
void SkeletonState::SetCurrent(int trackIndex, std::shared_ptr<SkeletonTrack> entry) {
    if (trackIndex >= static_cast<int>(tracks_.size())) tracks_.resize(trackIndex + 1);
    std::shared_ptr<SkeletonTrack> old = tracks_[trackIndex];
    tracks_[trackIndex] = entry;
    if (old) {
        // Drops the whole queue behind the old entry. Entries that were still waiting there leave
        // without any event.
        old->next_.reset();
        Emit(&SkeletonTrack::Interrupt, Interrupt, *old);
        Emit(&SkeletonTrack::End, End, *old);
    }
    if (entry) Emit(&SkeletonTrack::Start, Start, *entry);
}

std::shared_ptr<SkeletonTrack> SkeletonState::SetAnimation(int trackIndex,
                                                                 const SkeletonClip& animation,
                                                                 bool loop) {
    auto entry = MakeEntry(trackIndex, animation.name(), loop, "SetAnimation");
    // A refused call leaves the track as it was: the current entry plays on and its queue stays.
    if (trackIndex < 0 || entry->Animation() == nullptr) return entry;
    SetCurrent(trackIndex, entry);
    return entry;
}

std::shared_ptr<SkeletonTrack> SkeletonState::AddAnimation(int trackIndex,
                                                                 const SkeletonClip& animation,
                                                                 bool loop, float delay) {
    auto entry = MakeEntry(trackIndex, animation.name(), loop, "AddAnimation");
    if (trackIndex < 0 || entry->Animation() == nullptr) return entry;
    std::shared_ptr<SkeletonTrack> last = GetCurrent(trackIndex);
    if (!last) {
        // On an empty track the entry becomes current at once, so Start fires inside this call
        // even when a delay still has to run out.
        entry->Delay = std::max(delay, 0.0f);
        SetCurrent(trackIndex, entry);
        return entry;
    }
    while (last->next_) last = last->next_;
    // Turns the delay into a track time of the last entry. With a duration of 2 and a track time
    // of 5, a looping entry gives 2 * (1 + 2) = 6, the end of its current pass, and a delay of
    // -0.5 makes that 5.5. An entry that does not loop gives 5, since its end has already gone by.
    if (delay <= 0.0f) {
        const float duration = DurationOf(*last);
        if (duration > 0.0f) {
            if (last->Loop)
                delay += duration * (1.0f + std::floor(last->TrackTime / duration));
            else
                delay += std::max(duration, last->TrackTime);
        } else {
            // A zero-length entry has no pass to count from, so the requested offset is dropped.
            delay = last->TrackTime;
        }
    }
    entry->Delay = std::max(delay, 0.0f);
    last->next_ = entry;
    return entry;
}

void SkeletonState::ClearTrack(int trackIndex) {
    if (trackIndex < 0 || trackIndex >= static_cast<int>(tracks_.size())) return;
    // The slot is emptied before End fires, so a listener may put a new entry on the track and it
    // stays there.
    std::shared_ptr<SkeletonTrack> old = std::move(tracks_[trackIndex]);
    tracks_[trackIndex].reset();
    if (!old) return;
    old->next_.reset();
    Emit(&SkeletonTrack::End, End, *old);
}

void SkeletonState::ClearTracks() {
    for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) ClearTrack(i);
}

std::shared_ptr<SkeletonTrack> SkeletonState::GetCurrent(int trackIndex) const {
    if (trackIndex < 0 || trackIndex >= static_cast<int>(tracks_.size())) return nullptr;
    return tracks_[trackIndex];
}

// Compares the passes finished by now with those already announced. With a duration of 2, a track
// time of 5 and one pass announced, a looping entry has floor(2.5) = 2 passes and fires one more
// Complete. A zero-length entry counts as a single pass, even when it loops.
void SkeletonState::AnnounceCompletions(SkeletonTrack& entry) {
    const float duration = DurationOf(entry);
    long passes = 0;
    if (duration <= 0.0f)
        passes = 1;
    else if (entry.Loop)
        passes = static_cast<long>(std::floor(entry.TrackTime / duration));
    else
        passes = entry.TrackTime >= duration ? 1 : 0;
    // One Complete per pass finished, also when one update covers several passes.
    while (entry.completedPasses_ < passes) {
        ++entry.completedPasses_;
        Emit(&SkeletonTrack::Complete, Complete, entry);
        // A listener may have replaced or cleared the entry; its remaining passes are then not
        // announced.
        if (GetCurrent(entry.TrackIndex()).get() != &entry) return;
    }
}

void SkeletonState::AdvanceTrack(int trackIndex, float delta) {
    std::shared_ptr<SkeletonTrack> entry = tracks_[trackIndex];
    if (!entry) return;
    float step = delta * entry->TimeScale;
    if (entry->Delay > 0.0f) {
        entry->Delay -= step;
        if (entry->Delay > 0.0f) return;
        // The part of the step beyond the delay becomes play time: a delay of 0.1 and a step of
        // 0.25 leave -0.15, so the entry plays 0.15.
        step = -entry->Delay;
        entry->Delay = 0.0f;
    }
    entry->TrackTime += step;
    for (int handOvers = 0; handOvers < kMaxHandOvers; ++handOvers) {
        AnnounceCompletions(*entry);
        if (tracks_[trackIndex] != entry) return;
        std::shared_ptr<SkeletonTrack> next = entry->next_;
        if (!next || entry->TrackTime < next->Delay) return;
        // The time past the hand-over point carries into the new entry.
        const float overflow = entry->TrackTime - next->Delay;
        // The overflow is in the old entry's scaled time, so dividing by the old scale and
        // multiplying by the new one converts it. An overflow of 0.4 at scales 2 and then 0.5
        // becomes 0.1. An old scale of 0 would divide by zero and carries nothing over.
        const float scale = entry->TimeScale != 0.0f ? next->TimeScale / entry->TimeScale : 0.0f;
        next->Delay = 0.0f;
        entry->next_.reset();
        tracks_[trackIndex] = next;
        Emit(&SkeletonTrack::Interrupt, Interrupt, *entry);
        Emit(&SkeletonTrack::End, End, *entry);
        // A listener's own change to the track wins: the hand-over ends here and no Start is fired
        // for the queued entry.
        if (tracks_[trackIndex] != next) return;
        // Queued entries after `next` stay queued behind it.
        next->TrackTime = overflow * scale;
        Emit(&SkeletonTrack::Start, Start, *next);
        if (tracks_[trackIndex] != next) return;
        // Goes round again with the new entry, as the carried time may already finish its passes
        // or reach the entry after it.
        entry = next;
    }
}

void SkeletonState::Update(float delta) {
    const float scaled = delta * TimeScale;
    for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) AdvanceTrack(i, scaled);
}

void SkeletonState::Apply(SceneObject* target) const {
    if (target == nullptr) return;
    for (const auto& entry : tracks_) {
        // An entry still waiting out its delay poses nothing, although it is already the track's
        // current one.
        if (!entry || !entry->Animation() || entry->Delay > 0.0f) continue;
        const SkeletalAnimation& a = *entry->Animation();
        const float t = entry->AnimationTime();
        if (a.clip) a.clip->SampleAnimation(target, t);
        if (a.pose) a.pose(target, t);
    }
}

}  // namespace engine
