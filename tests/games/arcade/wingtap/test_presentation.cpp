// The pipes game's tiling background and the bird's animation switcher, on a bare engine.
#include <gtest/gtest.h>

#include "engine/anim/Skeleton.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "games/arcade/wingtap/GameManagerBird.h"
#include "games/arcade/wingtap/ParallaxWT.h"
#include "games/arcade/wingtap/WTPlayerAnimation.h"
#include "tests/support/TestApp.h"

using namespace engine;
using Wingtap::GameManagerBird;
using Wingtap::ParallaxWT;

namespace {

// Checks the background layer's arithmetic and the animation switcher on a bare engine, with no
// game scene loaded. The tiling fixture supplies what a layer depends on: a fixed screen size, a
// main camera and a manager whose run is live. Each test adds a layer, runs a first frame so that
// it sets itself up, then moves the camera or the layer and checks the position after single
// frames. The switcher tests build their own engine and compare track entries to tell a running
// animation from a restarted one.
class Tiling : public ::testing::Test {
  protected:
    void SetUp() override {
        // 360 by 640 with an orthographic half-height of 5 shows 10 x 360 / 640 = 5.625 units
        // across, the width on which the copy counts rest.
        Screen::SetSize(360, 640);
        SceneObject* camera = SceneObject::Create("Main Camera");
        camera->tag = "MainCamera";
        camera->AddComponent<Camera>()->orthographicSize = 5;
        camera_ = camera->transform();
        manager_ = SceneObject::Create("GameManagerBird")->AddComponent<GameManagerBird>();
        // Layers stand still unless the run is live, so without this the movement tests would
        // measure nothing.
        manager_->isPlay = true;
    }
    ParallaxWT* MakeLayer(float width, float drift = 0) {
        SceneObject* go = SceneObject::Create("Layer");
        go->AddComponent<SpriteRenderer>(Sprite::Box({width, 1}));
        auto* layer = go->AddComponent<ParallaxWT>();
        layer->moveSpeed = drift;
        return layer;
    }
    float X(const ParallaxWT* layer) const { return layer->transform()->position().x; }

    testing_support::BareEngine engine_;
    Transform* camera_ = nullptr;
    GameManagerBird* manager_ = nullptr;
};

TEST_F(Tiling, CopiesEnoughTilesToBothSidesInOrder) {
    ParallaxWT* layer = MakeLayer(4);
    engine_.Frames(1);
    ASSERT_EQ(layer->transform()->childCount(), 4) << "visible width 5.625 and tiles of 4 give two per side";
    // Copies come in pairs, left before right and nearest first, at whole tile widths from the
    // original.
    const float expected[] = {-4, 4, -8, 8};
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(layer->transform()->GetChild(i)->localPosition().x, expected[i]);
    EXPECT_EQ(MakeLayer(16.875f)->transform()->childCount(), 0);
}

TEST_F(Tiling, AWideLayerWithoutCopiesStillDriftsAndWraps) {
    // 17 is more than three visible widths (3 x 5.625 = 16.875), and at that size no copies are
    // expected.
    ParallaxWT* layer = MakeLayer(17, 60);
    engine_.Frames(1);
    EXPECT_EQ(layer->transform()->childCount(), 0);
    const float start = X(layer);
    engine_.Frames(1);
    EXPECT_NEAR(X(layer), start - 1, 1e-4) << "one unit per frame at 60 per second";
    // Half the width is 8.5, so -9 is past it: the layer goes to -9 + 17 = 8 and the same frame's
    // drift takes it to 7.
    layer->transform()->SetPosition(Vector3(-9, 0, 0));
    engine_.Frames(1);
    EXPECT_NEAR(X(layer), -9 + 17 - 1, 1e-4) << "past half a width the layer jumps a width, then drifts";
}

TEST_F(Tiling, ACameraFarAwayIsCaughtUpOneWidthPerFrame) {
    ParallaxWT* layer = MakeLayer(10);
    engine_.Frames(1);
    // The camera is 25 away and half a width is 5. The layer goes to 10, still 15 short, then to
    // 20. Now the distance is exactly 5, which is not past half, so the third frame leaves it
    // there.
    camera_->SetPosition(Vector3(25, 0, -10));
    engine_.Frames(1);
    EXPECT_FLOAT_EQ(X(layer), 10);
    engine_.Frames(1);
    EXPECT_FLOAT_EQ(X(layer), 20);
    engine_.Frames(1);
    EXPECT_FLOAT_EQ(X(layer), 20);
}

TEST_F(Tiling, TheFollowStepCountersCameraMotionOnlyWhenAsked) {
    ParallaxWT* layer = MakeLayer(10);
    layer->distanceX = 0.5f;
    layer->smoothingX = 6;
    engine_.Frames(1);
    const float start = X(layer);
    // The camera moves 1 and the factor 0.5 puts the target 0.5 behind. Smoothing 6 over a
    // sixtieth of a second covers a tenth of that, so the layer moves by 0.05.
    camera_->SetPosition(Vector3(1, 0, -10));
    engine_.Frames(1);
    EXPECT_NEAR(X(layer), start - 0.5f * 0.1f, 1e-5) << "target 0.5 back, a tenth of the way at 6/s";
    EXPECT_FLOAT_EQ(layer->previousCamPos.x, 1);
}

TEST_F(Tiling, ALayerFreezesWhileTheRunIsNotLive) {
    ParallaxWT* layer = MakeLayer(10, 6);
    engine_.Frames(1);
    manager_->isPlay = false;
    const float frozen = X(layer);
    camera_->SetPosition(Vector3(25, 0, -10));
    engine_.Frames(10);
    EXPECT_FLOAT_EQ(X(layer), frozen);
    EXPECT_FLOAT_EQ(layer->previousCamPos.x, 0) << "the camera is not recorded either";
    // Once live again, the layer makes a single jump of 10 towards the camera, and the drift of 6
    // per second takes off 0.1 in the same frame.
    manager_->isPlay = true;
    engine_.Frames(1);
    EXPECT_NEAR(X(layer), frozen + 10 - 0.1f, 1e-4);
}

TEST(Switcher, PlaysEachStateOnceAndLeavesAPlayingOneRunning) {
    testing_support::BareEngine engine;
    auto data = SkeletonDesc::Create();
    data->AddAnimation("run", 0.4f);
    data->AddAnimation("die", 0.3f);
    SceneObject* bird = SceneObject::Create("Bird");
    auto* skeleton = bird->AddComponent<Skeleton>(data);
    auto* switcher = bird->AddComponent<WTPlayerAnimation>();
    // The names are set before the first frame, because that is when the start state is played.
    switcher->run = "run";
    switcher->die = "die";
    engine.Frames(1);
    ASSERT_EQ(skeleton->AnimationName(), "run") << "the start state";
    // The track entry serves as identity: a restart would put a new entry on the track even though
    // the animation name stayed the same.
    const auto running = skeleton->AnimationState().GetCurrent(0);
    EXPECT_TRUE(running->Loop);
    engine.Frames(6);
    switcher->SetCharacterState("run");
    EXPECT_EQ(skeleton->AnimationState().GetCurrent(0), running) << "not restarted";
    // A state the switcher does not know must leave the current animation alone.
    switcher->SetCharacterState("xyz");
    EXPECT_EQ(skeleton->AnimationState().GetCurrent(0), running);
    switcher->SetCharacterState("die");
    const auto dying = skeleton->AnimationState().GetCurrent(0);
    EXPECT_EQ(dying->animationName(), "die");
    EXPECT_FALSE(dying->Loop);
    EXPECT_FLOAT_EQ(dying->TimeScale, 1);
}

TEST(Switcher, WithoutASkeletonNothingIsRequested) {
    testing_support::BareEngine engine;
    auto* switcher = SceneObject::Create("Bird")->AddComponent<WTPlayerAnimation>();
    engine.Frames(1);
    EXPECT_FALSE(switcher->skeletonAnimation);
    // No expectation follows: the test passes if the call returns without a skeleton to act on.
    switcher->SetCharacterState("die");
}

}  // namespace
