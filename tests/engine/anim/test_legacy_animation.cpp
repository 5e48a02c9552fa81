/*
 * Checks the Animation component, which plays clips by name without a controller. Make gives it a
 * looping clip and one without a wrap mode of its own; the tests then call Play, CrossFade or Stop
 * and let engine_.Frames advance time at 60 frames a second. The clips write local x, so the
 * position shows how far a clip has run or how two are blended.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

// X grows evenly from 0 to the target, so it can be read as time: 5 on a ramp to 10 is half the
// length.
std::shared_ptr<AnimationClip> Ramp(const std::string& name, float length, WrapMode mode, float to) {
    auto clip = AnimationClip::Create(name, length, mode);
    clip->SetCurve("", "localPosition.x", AnimationCurve::Linear(0, 0, length, to));
    return clip;
}

}  // namespace

class LegacyAnimation : public ::testing::Test {
  protected:
    Animation* Make() {
        SceneObject* go = SceneObject::Create("legacy");
        auto* a = go->AddComponent<Animation>();
        a->AddClip(Ramp("spin", 1.0f, WrapMode::Loop, 10.0f), "spin");
        // The mode is Default so that the component's own wrap mode decides whether this clip
        // loops.
        a->AddClip(Ramp("pop", 0.5f, WrapMode::Default, -5.0f), "pop");
        return a;
    }
    testing_support::BareEngine engine_;
};

TEST_F(LegacyAnimation, PlayByNameDoesNotRewindAPlayingClipAndStopsTheOthers) {
    Animation* a = Make();
    EXPECT_FALSE(a->isPlaying());
    EXPECT_TRUE(a->Play("spin"));
    engine_.Frames(30);
    EXPECT_NEAR((*a)["spin"]->time, 0.5f, 1e-4f);
    EXPECT_NEAR(a->transform()->localPosition().x, 5.0f, 1e-3f);
    a->Play("spin");
    EXPECT_NEAR((*a)["spin"]->time, 0.5f, 1e-4f);
    // 60 frames are one whole pass of spin, so x returns to the same 5.
    engine_.Frames(60);
    EXPECT_TRUE(a->IsPlaying("spin")) << "a looping clip keeps playing";
    EXPECT_NEAR(a->transform()->localPosition().x, 5.0f, 1e-2f);

    a->Play("pop");
    EXPECT_FALSE(a->IsPlaying("spin"));
    EXPECT_TRUE(a->IsPlaying("pop"));
    engine_.Frames(15);
    EXPECT_NEAR(a->transform()->localPosition().x, -2.5f, 1e-2f);
    // 15 and 16 frames make 31, one more than the 0.5 s clip needs, so its end has been passed.
    engine_.Frames(16);
    EXPECT_FALSE(a->IsPlaying("pop")) << "a clip that plays once stops at its end";
    EXPECT_NEAR(a->transform()->localPosition().x, -5.0f, 1e-4f) << "holding its last frame";
    // An unknown name is reported by the return value.
    EXPECT_FALSE(a->Play("nothing"));
}

TEST_F(LegacyAnimation, StateSpeedWrapModeAndStop) {
    Animation* a = Make();
    (*a)["spin"]->speed = 2.0f;
    a->Play("spin");
    // 15 frames are 0.25 s, doubled by the state's speed to 0.5 s of the ramp.
    engine_.Frames(15);
    EXPECT_NEAR(a->transform()->localPosition().x, 5.0f, 1e-3f);
    a->Stop();
    EXPECT_FALSE(a->isPlaying());
    // Stop also rewinds, so a later Play begins at the start.
    EXPECT_EQ((*a)["spin"]->time, 0.0f);

    a->wrapMode = WrapMode::Loop;
    a->Play("pop");
    // 45 frames are 0.75 s, which is longer than the 0.5 s clip; without looping it would have
    // ended.
    engine_.Frames(45);
    EXPECT_TRUE(a->IsPlaying("pop")) << "the component's wrap mode applies to a clip without its own";
    EXPECT_EQ((*a)["missing"], nullptr);
}

TEST_F(LegacyAnimation, CrossFadeBlendsAndEndsTheFadedClip) {
    Animation* a = Make();
    auto still = AnimationClip::Create("still", 1.0f, WrapMode::Loop);
    still->SetCurve("", "localPosition.x", AnimationCurve::Constant(0, 1, 8.0f));
    a->AddClip(still, "still");
    auto hold = AnimationClip::Create("hold", 1.0f, WrapMode::Loop);
    hold->SetCurve("", "localPosition.x", AnimationCurve::Constant(0, 1, 0.0f));
    a->AddClip(hold, "hold");
    a->Play("hold");
    // One frame puts hold in control of x before the fade begins.
    engine_.Frames(1);
    a->CrossFade("still", 0.5f);
    // 15 frames are half of the 0.5 s fade: midway between 0 and 8 is 4. After 20 more the fade is
    // over and hold has been stopped, not just faded to nothing.
    engine_.Frames(15);
    EXPECT_NEAR(a->transform()->localPosition().x, 4.0f, 0.05f);
    engine_.Frames(20);
    EXPECT_FALSE(a->IsPlaying("hold"));
    EXPECT_NEAR(a->transform()->localPosition().x, 8.0f, 1e-4f);
}

TEST_F(LegacyAnimation, PlaysItsDefaultClipAutomatically) {
    SceneObject* go = SceneObject::Create("auto");
    // The object is inactive while the component is set up, because the default clip starts on
    // activation and has to be assigned by then. It needs no AddClip to be found by its name.
    go->SetActive(false);
    auto* a = go->AddComponent<Animation>();
    a->clip = Ramp("bob", 1.0f, WrapMode::Loop, 1.0f);
    go->SetActive(true);
    EXPECT_TRUE(a->IsPlaying("bob"));
}
