/*
 * Checks skeleton playback on numbered tracks, mostly on a bare SkeletonState and at the end
 * through the Skeleton component. A SkeletonDesc holds the named animations; SetAnimation replaces
 * a track's current entry at once, AddAnimation queues one behind it, and Update moves time on,
 * hands over and raises events. The fixture writes the events to log_ as lines such as "start
 * run", so the tests compare their order as well as their number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/core/Engine.h"
#include "tests/support/TestApp.h"

using namespace engine;
using Lines = std::vector<std::string>;

class SkeletonStandIn : public ::testing::Test {
  protected:
    void SetUp() override {
        data_ = SkeletonDesc::Create();
        data_->AddAnimation("idle", 1.0f);
        data_->AddAnimation("run", 0.5f);
        auto pose = AnimationClip::Create("die", 0.8f);
        pose->SetCurve("", "localPosition.y", AnimationCurve::Linear(0, 0, 0.8f, -8));
        // The duration is given as 0 and comes from the pose clip instead: an entry queued behind
        // "die" gets a delay of 0.8.
        data_->AddAnimation("die", 0.0f, pose);
        state_.SetData(data_);
        // The four events are reached by member pointer, so one loop subscribes to them. Each
        // handler owns a copy of its word and captures the fixture, whose log_ it appends to.
        for (auto [event, word] : {std::pair{&SkeletonState::Start, "start"},
                                   std::pair{&SkeletonState::Interrupt, "interrupt"},
                                   std::pair{&SkeletonState::End, "end"},
                                   std::pair{&SkeletonState::Complete, "complete"}}) {
            (state_.*event) +=
                [this, w = std::string(word)](SkeletonTrack& e) { log_.push_back(w + " " + e.animationName()); };
        }
    }
    std::string Current(int track = 0) {
        // An empty track gives a null entry, turned into an empty name so that tests can compare
        // plain strings.
        auto e = state_.GetCurrent(track);
        return e ? e->animationName() : "";
    }

    // The engine is declared first, so it is built before the skeleton data and state and torn
    // down after them.
    testing_support::BareEngine engine_;
    std::shared_ptr<SkeletonDesc> data_;
    SkeletonState state_;
    Lines log_;
};

TEST_F(SkeletonStandIn, SetAnimationStartsAtOnceAndCompletesOncePerPass) {
    auto entry = state_.SetAnimation(0, "run", true);
    entry->TimeScale = 1.0f;
    EXPECT_EQ(log_, (Lines{"start run"}));
    EXPECT_EQ(Current(), "run");
    // 0.4 s is within the first pass of 0.5 s. The next update goes to 1.6 s and passes the ends
    // at 0.5, 1.0 and 1.5, which leaves 0.1 s of the fourth pass.
    state_.Update(0.4f);
    EXPECT_EQ(log_.size(), 1u);
    // One long update over three pass ends.
    state_.Update(1.2f);
    EXPECT_EQ(log_, (Lines{"start run", "complete run", "complete run", "complete run"}));
    EXPECT_NEAR(entry->AnimationTime(), 0.1f, 1e-4f);

    log_.clear();
    // Replacing an entry reports in a fixed order: the old one is interrupted, then ended, and
    // only then does the new one start.
    state_.SetAnimation(0, "die", false);
    EXPECT_EQ(log_, (Lines{"interrupt run", "end run", "start die"}));
    state_.Update(2.0f);
    // The second update lies wholly past the end and must not report completion again.
    state_.Update(2.0f);
    EXPECT_EQ(log_.back(), "complete die");
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "complete die"), 1)
        << "a clip that plays once completes once";
    EXPECT_EQ(Current(), "die") << "and holds its last pose as the current animation";
}

TEST_F(SkeletonStandIn, QueuedEntriesTakeOverAtTheEndOfThePassOrAfterTheirDelay) {
    state_.SetAnimation(0, "die", false);
    auto idle = state_.AddAnimation(0, "idle", true, 0.0f);
    EXPECT_EQ(Current(), "die");
    // A delay of 0 is replaced by the time at which the current entry ends its pass.
    EXPECT_NEAR(idle->Delay, 0.8f, 1e-6f);
    log_.clear();
    // One update of 0.9 s finishes "die" at 0.8, hands over and gives the remaining 0.1 s to
    // "idle".
    state_.Update(0.9f);
    EXPECT_EQ(log_, (Lines{"complete die", "interrupt die", "end die", "start idle"}));
    EXPECT_EQ(Current(), "idle");
    EXPECT_NEAR(idle->TrackTime, 0.1f, 1e-4f) << "the time past the hand-over carries on";

    // Delay 0 after a looping entry waits for the end of its current pass.
    state_.SetAnimation(0, "run", true);
    state_.Update(0.7f);
    auto queued = state_.AddAnimation(0, "die", false, 0.0f);
    // At 0.7 s "run" is in its second pass, which ends at 1.0. The track is at 0.9 after the next
    // update and at 1.1 after the one that follows, so the change comes in the latter.
    EXPECT_NEAR(queued->Delay, 1.0f, 1e-6f);
    state_.Update(0.2f);
    EXPECT_EQ(Current(), "run");
    state_.Update(0.2f);
    EXPECT_EQ(Current(), "die");

    // A positive delay counts on the current entry's time; on an empty track the entry waits.
    state_.ClearTrack(0);
    EXPECT_EQ(Current(), "");
    // With nothing to wait behind, the entry is current at once but its time stands still until
    // the delay is used up: 0.3 s leaves it at 0, 0.6 s brings it to 0.1.
    auto waiting = state_.AddAnimation(0, "run", true, 0.5f);
    EXPECT_EQ(Current(), "run");
    state_.Update(0.3f);
    EXPECT_NEAR(waiting->TrackTime, 0.0f, 1e-6f);
    state_.Update(0.3f);
    EXPECT_NEAR(waiting->TrackTime, 0.1f, 1e-4f);
}

TEST_F(SkeletonStandIn, ClearTrackEndsTheEntryAndDropsTheQueue) {
    state_.SetAnimation(0, "run", true);
    state_.AddAnimation(0, "idle", true, 0.0f);
    log_.clear();
    state_.ClearTrack(0);
    // Clearing ends the entry without an interrupt, since no other entry replaces it, and the
    // queued "idle" never starts.
    EXPECT_EQ(log_, (Lines{"end run"}));
    state_.Update(5.0f);
    EXPECT_EQ(Current(), "");
    EXPECT_EQ(log_.size(), 1u);
}

TEST_F(SkeletonStandIn, TimeScalesMultiplyAndUnknownNamesAreLogged) {
    auto entry = state_.SetAnimation(1, "idle", true);
    entry->TimeScale = 2.0f;
    state_.TimeScale = 0.5f;
    // Both scales apply: 0.3 * 2 * 0.5 = 0.3. Tracks are independent, so track 0 stays empty.
    state_.Update(0.3f);
    EXPECT_NEAR(entry->TrackTime, 0.3f, 1e-5f);
    EXPECT_EQ(Current(0), "");
    EXPECT_EQ(Current(1), "idle");

    LogCapture log;
    // An unknown name gives back a usable entry that is not put on the track, so "idle" goes on
    // playing.
    auto missing = state_.SetAnimation(1, "fly", true);
    ASSERT_NE(missing, nullptr) << "callers may still set a time scale on it";
    missing->TimeScale = 1.0f;
    EXPECT_EQ(Current(1), "idle");
    EXPECT_TRUE(log.Contains("AnimationState.SetAnimation: animation not found: fly"));
}

TEST_F(SkeletonStandIn, ComponentAdvancesInScaledTimeAndPosesTheObject) {
    SceneObject* go = SceneObject::Create("thief");
    // The starting animation is read on activation, so it has to be set while the object is
    // inactive.
    go->SetActive(false);
    auto* skeleton = go->AddComponent<Skeleton>(data_);
    skeleton->startingAnimation = "run";
    skeleton->startingLoop = true;
    go->SetActive(true);
    EXPECT_EQ(skeleton->AnimationName(), "run");

    // This replaces "run" before any frame has passed, so y comes from "die" alone.
    skeleton->AnimationState().SetAnimation(0, SkeletonClip("die"), false)->TimeScale = 1.0f;
    skeleton->timeScale = 2.0f;
    // 12 frames are 0.2 s, doubled to 0.4 s, which is half of the 0.8 s pose and half of -8. The
    // 30 frames after that run past the end, where the last pose holds.
    engine_.Frames(12);
    EXPECT_NEAR(go->transform()->localPosition().y, -4.0f, 1e-3f);
    engine_.Frames(30);
    EXPECT_NEAR(go->transform()->localPosition().y, -8.0f, 1e-4f);
    EXPECT_EQ(skeleton->AnimationName(), "die");

    // SetAnimationName takes its looping from this field, so the field has to be set first.
    skeleton->loop = true;
    skeleton->SetAnimationName("idle");
    EXPECT_EQ(skeleton->AnimationName(), "idle");
    EXPECT_TRUE(skeleton->AnimationState().GetCurrent(0)->Loop);
}
