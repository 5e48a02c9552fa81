/*
 * Checks the easing functions and the tweens built on them. A tween call starts a tween and
 * returns a handle, on which ease, delay, loops and callbacks are set before the first frame;
 * engine_.Frames then advances the running tweens at 60 frames a second. They live in one manager
 * shared by the whole program, with an object of its own made on demand, so several tests also
 * check that nothing is left active. Expected positions come from start + (end - start) *
 * ease(time / duration).
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/TweenManager.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "tests/support/TestApp.h"

using namespace engine;

TEST(Easing, CurvesAtSampleTimes) {
    struct Case {
        Ease ease;
        float at25, at50, at75;
    };
    // The samples tell similar curves apart: at a quarter InQuad gives 0.25 * 0.25 = 0.0625 and
    // OutQuad 1 - 0.75 * 0.75 = 0.4375. OutBack goes above 1 on its way, so results must not be
    // clamped to 0..1.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.5f, 0.75f},
        {Ease::InQuad, 0.0625f, 0.25f, 0.5625f},
        {Ease::OutQuad, 0.4375f, 0.75f, 0.9375f},
        {Ease::InOutQuad, 0.125f, 0.5f, 0.875f},
        {Ease::InOutSine, 0.1464466f, 0.5f, 0.8535534f},
        {Ease::OutBack, 0.8174097f, 1.0876975f, 1.0641366f},
        {Ease::OutBounce, 0.4726563f, 0.765625f, 0.9726563f},
        {Ease::InCubic, 0.015625f, 0.125f, 0.421875f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        // Whatever the shape, a curve starts at 0 and ends at 1; otherwise a tween would jump at
        // its start or miss its target.
        EXPECT_NEAR(EaseFunctions::Evaluate(c.ease, 0.0f), 0.0f, 1e-5f);
        EXPECT_NEAR(EaseFunctions::Evaluate(c.ease, 0.25f), c.at25, 1e-4f);
        EXPECT_NEAR(EaseFunctions::Evaluate(c.ease, 0.5f), c.at50, 1e-4f);
        EXPECT_NEAR(EaseFunctions::Evaluate(c.ease, 0.75f), c.at75, 1e-4f);
        EXPECT_NEAR(EaseFunctions::Evaluate(c.ease, 1.0f), 1.0f, 1e-5f);
    }
}

class Tweening : public ::testing::Test {
  protected:
    Transform* Make(const Vector3& at = Vector3::zero) {
        SceneObject* go = SceneObject::Create("mover");
        go->transform()->SetPosition(at);
        return go->transform();
    }
    testing_support::BareEngine engine_;
};

TEST_F(Tweening, MoveFollowsItsEaseAtSampleTimesAndCompletesOnce) {
    Transform* t = Make({2, 1, 0});
    int completed = 0;
    // The start is not 0, so the result shows both ends in use: after 15 frames 2 + 10 * 0.25 =
    // 4.5.
    TweenMove(t, {12, 1, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    Transform* u = Make();
    TweenLocalMoveY(u, 4.0f, 1.0f).SetEase(Ease::OutBack);
    engine_.Frames(15);
    EXPECT_NEAR(t->position().x, 4.5f, 1e-3f);
    EXPECT_NEAR(u->localPosition().y, 4.0f * 0.8174097f, 1e-3f);
    engine_.Frames(15);
    EXPECT_NEAR(t->position().x, 7.0f, 1e-3f);
    EXPECT_NEAR(u->localPosition().y, 4.0f * 1.0876975f, 1e-3f) << "OutBack overshoots";
    // 70 frames in all run past the 1 s duration. The final values have to be exact and the
    // callback must not be repeated.
    engine_.Frames(40);
    EXPECT_NEAR(t->position().x, 12.0f, 1e-5f);
    EXPECT_NEAR(u->localPosition().y, 4.0f, 1e-5f);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(TweenManager::ActiveTweens().empty());
}

TEST_F(Tweening, DelayAndTheStartValueReadWhenTheTweenStarts) {
    Transform* t = Make();
    auto tween = TweenMoveX(t, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    engine_.Frames(15);
    // The object is moved while the tween still waits. The delay is over after 30 frames, so the
    // tween reads 4 as its start, and 30 frames later it is at 4 + 6 * 0.5 = 7.
    t->SetPosition({4, 3, 0});
    engine_.Frames(15);
    EXPECT_NEAR(t->position().x, 4.0f, 1e-3f);
    engine_.Frames(30);
    EXPECT_NEAR(t->position().x, 7.0f, 1e-3f) << "from 4, where it stood after the delay";
    EXPECT_NEAR(t->position().y, 3.0f, 1e-5f) << "an axis tween leaves the other axes alone";
}

TEST_F(Tweening, LoopsRestartYoyoAndIncremental) {
    struct Case {
        LoopType type;
        float at125, at150, end;
    };
    // At 1.25 s the second loop is a quarter done: Restart is again at 2.5, Yoyo is on its way
    // back at 7.5, and Incremental has added a whole 10 to its 2.5. The end differs as well: Yoyo
    // finishes where it began.
    const Case cases[] = {
        {LoopType::Restart, 2.5f, 5.0f, 10.0f},
        {LoopType::Yoyo, 7.5f, 5.0f, 0.0f},
        {LoopType::Incremental, 12.5f, 15.0f, 20.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Transform* t = Make();
        int steps = 0;
        int completed = 0;
        auto tween = TweenMoveX(t, 10.0f, 1.0f)
                         .SetEase(Ease::Linear)
                         .SetLoops(2, c.type)
                         .OnStepComplete([&] { ++steps; })
                         .OnComplete([&] { ++completed; });
        engine_.Frames(75);
        EXPECT_NEAR(t->position().x, c.at125, 1e-3f);
        engine_.Frames(15);
        EXPECT_NEAR(t->position().x, c.at150, 1e-3f);
        engine_.Frames(40);
        EXPECT_NEAR(t->position().x, c.end, 1e-5f);
        // Two loops give one step callback, for the end of the first; the end of the last is
        // reported by OnComplete.
        EXPECT_EQ(steps, 1);
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(Tweening, YoyoMirrorsTheEaseInTime) {
    Transform* t = Make();
    // A count of -1 loops without end. On the way back the ease is read backwards, not started
    // afresh, which would give 1 - 0.0625 at this point.
    TweenMoveX(t, 1.0f, 1.0f).SetEase(Ease::InQuad).SetLoops(-1, LoopType::Yoyo);
    engine_.Frames(75);
    EXPECT_NEAR(t->position().x, 0.5625f, 1e-3f) << "a quarter into the way back reads the ease at 0.75";
    engine_.Frames(120);
    EXPECT_EQ(TweenManager::ActiveTweens().size(), 1u) << "endless loops keep going";
}

TEST_F(Tweening, TweensDieWithTheirTarget) {
    Transform* t = Make();
    int completed = 0;
    auto tween = TweenMove(t, {5, 5, 5}, 1.0f).OnComplete([&] { ++completed; });
    engine_.Frames(10);
    Destroy(t->sceneObject());
    EXPECT_TRUE(tween.IsActive()) << "destruction takes effect at the end of the frame";
    // The destruction is carried out in this frame, and the tween goes with its target without
    // calling OnComplete.
    engine_.Frames(1);
    EXPECT_FALSE(tween.IsActive());
    engine_.Frames(80);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(TweenManager::ActiveTweens().empty());
    // A handle may outlive its tween; calls on it are then accepted and do nothing.
    tween.Kill();
    tween.SetEase(Ease::Linear);
}

TEST_F(Tweening, KillStopsCompleteKillJumpsToTheEnd) {
    Transform* a = Make();
    Transform* b = Make();
    int completed = 0;
    auto first = TweenMoveX(a, 10.0f, 1.0f).SetEase(Ease::Linear);
    TweenMoveX(b, 10.0f, 1.0f).OnComplete([&] { ++completed; });
    engine_.Frames(30);
    // A plain Kill leaves the object where it is, at 5 after half the time.
    first.Kill();
    // With true, the tweens on b are first brought to their end value and OnComplete is called.
    // The result is the number of tweens ended, so a second call finds none.
    EXPECT_EQ(KillTweens(b, true), 1);
    engine_.Frames(30);
    EXPECT_NEAR(a->position().x, 5.0f, 1e-3f);
    EXPECT_NEAR(b->position().x, 10.0f, 1e-5f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(KillTweens(b), 0);
}

TEST_F(Tweening, UnscaledTweensRunWhileTheGameIsPaused) {
    Transform* scaled = Make();
    Transform* unscaled = Make();
    TweenMoveX(scaled, 10.0f, 1.0f).SetEase(Ease::Linear);
    // SetUpdate(true) makes the tween follow unscaled time, so a time scale of 0 stops only its
    // neighbour.
    TweenMoveX(unscaled, 10.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(0.0f);
    engine_.Frames(30);
    EXPECT_NEAR(scaled->position().x, 0.0f, 1e-5f);
    EXPECT_NEAR(unscaled->position().x, 5.0f, 1e-3f);
    // The scale is set through a static call, so it is put back at the end of the test.
    Time::SetTimeScale(1.0f);
}

TEST_F(Tweening, TheNewestTweenOnAPropertyWritesLast) {
    Transform* t = Make();
    TweenMoveX(t, 10.0f, 1.0f).SetEase(Ease::Linear);
    // Both tweens stay active on the same property. They run in the order they were made, so the
    // later one overwrites the earlier in each frame.
    TweenMoveX(t, -10.0f, 1.0f).SetEase(Ease::Linear);
    engine_.Frames(30);
    // The second tween read its start after the first had written its first step.
    const float start = 10.0f / 60;
    EXPECT_NEAR(t->position().x, start + (-10.0f - start) * 0.5f, 1e-3f);
    engine_.Frames(30);
    EXPECT_NEAR(t->position().x, -10.0f, 1e-5f);
}

TEST_F(Tweening, RotationsScaleAndLookAt) {
    Transform* spin = Make();
    TweenRotate(spin, {0, 0, 90}, 1.0f).SetEase(Ease::Linear);
    Transform* beyond = Make();
    // FastBeyond360 keeps the full 720 degrees instead of taking the shortest way, which from 0 to
    // 720 would be no turn. After 30 frames it is at 360, read as 0, and after 45 at 540, read as
    // 180.
    TweenLocalRotate(beyond, {0, 0, 720}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Transform* grow = Make();
    TweenScale(grow, 3.0f, 1.0f).SetEase(Ease::Linear);
    Transform* look = Make({0, 0, 0});
    look->SetEulerAngles({10, 0, 0});
    // The target lies higher and to the side. Limited to Y, the turn is a yaw of 90 degrees toward
    // +x, and the pitch of 10 set above must survive.
    TweenLookAt(look, {10, 5, 0}, 0.5f, AxisConstraint::Y).SetEase(Ease::Linear);
    engine_.Frames(30);
    EXPECT_NEAR(spin->eulerAngles().z, 45.0f, 1e-2f);
    EXPECT_NEAR(beyond->localEulerAngles().z, 0.0f, 0.5f);
    EXPECT_NEAR(grow->localScale().y, 2.0f, 1e-3f);
    EXPECT_NEAR(look->eulerAngles().y, 90.0f, 1e-2f);
    EXPECT_NEAR(look->eulerAngles().x, 10.0f, 1e-2f) << "turned about the vertical axis only";
    engine_.Frames(15);
    EXPECT_NEAR(beyond->localEulerAngles().z, 180.0f, 0.5f) << "two whole turns: halfway round the second";
}

TEST_F(Tweening, FloatTweensAndTheManagerObject) {
    EXPECT_EQ(Tweens::ManagerObject(), nullptr);
    // The tweens below capture these locals by reference, so they have to be ended before the test
    // returns; destroying the manager does that.
    float value = 0.0f;
    // To reads its start through the getter and writes through the setter: 8 * 0.25 = 2 at half
    // time with InQuad. Float takes its start as a number instead.
    Tweens::To([&] { return value; }, [&](float v) { value = v; }, 8.0f, 1.0f).SetEase(Ease::InQuad);
    float last = -1.0f;
    Tweens::Float(1.0f, 3.0f, 1.0f, [&](float v) { last = v; });
    SceneObject* manager = Tweens::ManagerObject();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->name, "TweenManager");
    // The manager belongs to the persistent scene, apart from the scene the tweened objects are
    // in.
    EXPECT_EQ(manager->sceneHandle(), World::kPersistentScene);
    engine_.Frames(30);
    EXPECT_NEAR(value, 2.0f, 1e-3f);
    EXPECT_NEAR(last, 2.0f, 1e-3f);

    // Destroying the manager's object ends every tween; the next tween makes a new manager.
    Destroy(manager);
    engine_.Frames(1);
    EXPECT_EQ(Tweens::ManagerObject(), nullptr);
    // The value is kept after the destroying frame, so a later change would show that a tween is
    // still running.
    const float stopped = value;
    engine_.Frames(30);
    EXPECT_EQ(value, stopped);
    Transform* t = Make();
    TweenMoveX(t, 1.0f, 0.5f);
    EXPECT_NE(Tweens::ManagerObject(), nullptr);
    // The tween lasts 30 frames; one more makes sure that its end has been reached.
    engine_.Frames(31);
    EXPECT_NEAR(t->position().x, 1.0f, 1e-5f);
}
