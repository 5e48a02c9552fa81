// The game's background layers, its hero's animation switcher and the clean-up of passed objects,
// each on a bare engine.
#include <gtest/gtest.h>

#include "engine/anim/Skeleton.h"
#include "engine/core/Engine.h"
#include "engine/render/Render.h"
#include "games/arcade/polewalker/DistancedDestructor.h"
#include "games/arcade/polewalker/PWParallax.h"
#include "games/arcade/polewalker/PWParallaxBG.h"
#include "games/arcade/polewalker/PWParallaxLamp.h"
#include "games/arcade/polewalker/PWPlayerAnimation.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

// Each test gets its own bare engine and builds only the objects it needs. TearDown runs while
// that engine still exists and undoes any screen size a test has set, so the next test starts from
// the default.
class PolewalkerPresentation : public ::testing::Test {
  protected:
    void TearDown() override { Screen::Reset(); }

    Camera* MakeCamera(float orthographicSize, Vector3 at = Vector3(0, 0, -10)) {
        SceneObject* go = SceneObject::Create("Main Camera");
        // The layers are not handed this camera by the lamp tests, so the tag is what marks it as
        // the main one.
        go->tag = "MainCamera";
        go->transform()->SetPosition(at);
        auto* camera = go->AddComponent<Camera>();
        camera->orthographicSize = orthographicSize;
        return camera;
    }
    Polewalker::PWParallaxLamp* MakeLamp(float width, float x = 0) {
        SceneObject* go = SceneObject::Create("Lamps");
        go->transform()->SetPosition(Vector3(x, 0, 0));
        // The sorting order is given a value other than zero so that a copy which failed to take
        // it over would be noticed.
        go->AddComponent<SpriteRenderer>(Sprite::Box(Vector2(width, 1)))->sortingOrder = 3;
        return go->AddComponent<Polewalker::PWParallaxLamp>();
    }

    // Runs frames until one more physics step has happened.
    void OnePhysicsStep() {
        // A frame need not contain a physics step, so the loop counts steps instead of assuming
        // one per frame.
        const auto steps = Time::fixedStepCount();
        while (Time::fixedStepCount() == steps) engine_.Frames(1);
    }

    testing_support::BareEngine engine_;
};

TEST_F(PolewalkerPresentation, TheLampLayerTilesCopiesOnBothSidesOnItsFirstFrame) {
    // At 540 by 960 and an orthographic size of 5 the view is 10 units high and 10 * 540 / 960 =
    // 5.625 wide. The wide lamp's 16.875 is exactly three such views and needs no copies, while
    // the narrow one gets two on each side: five tiles of 4 make 20.
    Screen::SetSize(540, 960);
    MakeCamera(5);
    auto* narrow = MakeLamp(4);
    auto* wide = MakeLamp(16.875f);
    engine_.Frames(1);
    Transform* layer = narrow->transform();
    ASSERT_EQ(layer->childCount(), 4);
    // Copies are added in pairs going outwards, the left one of each pair first.
    const float expected[] = {-4, 4, -8, 8};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(layer->GetChild(i)->localPosition().x, expected[i]);
        EXPECT_EQ(layer->GetChild(i)->sceneObject()->GetComponent<SpriteRenderer>()->sortingOrder, 3);
    }
    EXPECT_EQ(wide->transform()->childCount(), 0);
}

TEST_F(PolewalkerPresentation, TheLampLayerWrapsOneWidthPerFrameAndFollowsByItsFactor) {
    Camera* camera = MakeCamera(5, Vector3(25, 0, -10));
    auto* lamps = MakeLamp(10);
    engine_.Frames(1);
    // The camera stands at 25 and the layer is 10 wide. It moves from 0 to 10 and then to 20, one
    // width per frame, and stays there because the remaining distance of 5 is less than a width.
    EXPECT_FLOAT_EQ(lamps->transform()->position().x, 10);
    engine_.Frames(1);
    EXPECT_FLOAT_EQ(lamps->transform()->position().x, 20);
    engine_.Frames(1);
    EXPECT_FLOAT_EQ(lamps->transform()->position().x, 20);

    // The factors are set only after the wrapping has settled, so the following frame shows the
    // smoothed movement alone. The camera goes back by 1, half of that is a target 0.5 away, and
    // 0.2 of it is the expected 0.1.
    lamps->distanceX = 0.5f;
    lamps->smoothingX = 12;
    camera->transform()->SetPosition(Vector3(24, 0, -10));
    engine_.Frames(1);
    // t = 12 / 60 = 0.2 of a target that counters half the camera's step.
    EXPECT_NEAR(lamps->transform()->position().x, 20 + 0.1f, 1e-4f);
}

TEST_F(PolewalkerPresentation, TheClassicLayerMovesItsBaseOnceTheCameraHasPassedIt) {
    SceneObject* cam = MakeCamera(5, Vector3(20.2f, 0, -10))->sceneObject();
    SceneObject* go = SceneObject::Create("Skyline");
    go->AddComponent<SpriteRenderer>(Sprite::Box(Vector2(10, 2)));
    auto* layer = go->AddComponent<Polewalker::PWParallax>();
    layer->Cam = cam;
    layer->parallaxEffect = 0.5f;
    OnePhysicsStep();
    ASSERT_FLOAT_EQ(layer->length, 10);
    // One physics step has placed the layer at 10.1 and moved the base to 10.
    EXPECT_NEAR(go->transform()->position().x, 10.1f, 1e-4f);
    EXPECT_FLOAT_EQ(layer->startPos, 10);
    // The second step starts from the moved base: 10 + 20.2 * 0.5 = 20.1, one whole width further
    // than before.
    OnePhysicsStep();
    EXPECT_NEAR(go->transform()->position().x, 20.1f, 1e-4f);
}

TEST_F(PolewalkerPresentation, TheSkyQuadScrollsItsTextureWithGameTime) {
    SceneObject* go = SceneObject::Create("Sky");
    go->AddComponent<MeshRenderer>();
    auto* sky = go->AddComponent<Polewalker::PWParallaxBG>();
    sky->parallaxSpeed = 0.6f;
    engine_.Frames(10);
    // Ten frames at 60 a second are 1/6 second, and 0.6 / 6 gives an offset of 0.1.
    EXPECT_NEAR(sky->meshRenderer->material.mainTextureOffset.x, 0.1f, 1e-5f);
    Time::SetTimeScale(0);
    engine_.Frames(10);
    EXPECT_NEAR(sky->meshRenderer->material.mainTextureOffset.x, 0.1f, 1e-5f);
    // The time scale is global, so it is put back for the tests that follow.
    Time::SetTimeScale(1);
}

TEST_F(PolewalkerPresentation, TheSwitcherStartsIdleAndNeverRestartsAPlayingState) {
    auto data = SkeletonDesc::Create();
    for (const char* name : {"idle", "run", "die"}) data->AddAnimation(name, 1.0f);
    SceneObject* hero = SceneObject::Create("Player");
    auto* skeleton = hero->AddComponent<Skeleton>(data);
    auto* switcher = hero->AddComponent<PWPlayerAnimation>();
    switcher->idle = "idle";
    switcher->run = "run";
    switcher->die = "die";
    engine_.Frames(1);
    EXPECT_EQ(skeleton->AnimationName(), "idle");
    switcher->SetCharacterState("run");
    // The track entry is kept to compare identity: starting the animation afresh would put a
    // different entry on the track, even under the same name.
    const auto running = skeleton->AnimationState().GetCurrent(0);
    engine_.Frames(6);
    switcher->SetCharacterState("run");
    EXPECT_EQ(skeleton->AnimationState().GetCurrent(0), running);
    // Six frames are about 0.1 second, so a time above 0.05 shows that the second request did not
    // rewind the run.
    EXPECT_GT(running->TrackTime, 0.05f);
    EXPECT_TRUE(running->Loop);
    // A state the switcher has no animation for is ignored and leaves the current one playing.
    switcher->SetCharacterState("jump");
    EXPECT_EQ(skeleton->AnimationName(), "run");
    switcher->SetCharacterState("die");
    EXPECT_EQ(skeleton->AnimationName(), "die");
    // Unlike the run, the death plays once and does not loop.
    EXPECT_FALSE(skeleton->AnimationState().GetCurrent(0)->Loop);
    EXPECT_EQ(skeleton->AnimationState().GetCurrent(0)->TimeScale, 1.0f);
}

TEST_F(PolewalkerPresentation, ASwitcherWithoutASkeletonDoesNothing) {
    auto* switcher = SceneObject::Create("Player")->AddComponent<PWPlayerAnimation>();
    engine_.Frames(1);
    // With no skeleton on the object the reference stays empty, and a state change must simply
    // return.
    switcher->SetCharacterState("run");
    EXPECT_FALSE(switcher->skeletonAnimation);
}

TEST_F(PolewalkerPresentation, PassedObjectsGoOnceTheHeroIsMoreThanFifteenAhead) {
    SceneObject* stick = SceneObject::Create("Stick");
    // The Ref reports whether the object still exists; the raw pointer could not be asked once the
    // object is destroyed.
    const Ref<SceneObject> passed = stick;
    stick->AddComponent<Polewalker::DistancedDestructor>();
    // These frames run before there is a hero, so the object must also survive having nothing to
    // measure its distance from.
    engine_.Frames(2);
    SceneObject* hero = SceneObject::Create("Player");
    // Exactly 15 ahead is still within reach and the object stays; only beyond that, as with 15.5
    // below, is it removed.
    hero->transform()->SetPosition(Vector3(15, 0, 0));
    engine_.Frames(2);
    EXPECT_TRUE(passed);
    hero->transform()->SetPosition(Vector3(15.5f, 0, 0));
    engine_.Frames(2);
    EXPECT_FALSE(passed);
}

}  // namespace
