// The camera movers' rules on a bare engine: the physics-step follow that closes a fifth of the
// gap per tenth of a second, and the shake that decays around where the camera stood and puts it
// back when its time is up.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "games/colourgate/services/CameraFollow.h"
#include "games/colourgate/services/ShakeCamera.h"
#include "tests/support/TestApp.h"

using namespace engine;
using Lumora::Modules::Orbshift::CameraFollow;
using Lumora::Modules::Orbshift::ShakeCamera;

namespace {

SceneObject* MainCamera(Vector3 at) {
    SceneObject* object = SceneObject::Create("Main Camera");
    object->tag = "MainCamera";
    object->transform()->SetPosition(at);
    object->AddComponent<Camera>();
    return object;
}

// Steps frames until `count` more physics steps have run.
void PhysicsSteps(testing_support::BareEngine& engine, int count) {
    const std::int64_t until = Time::fixedStepCount() + count;
    while (Time::fixedStepCount() < until) engine.Frames(1);
}

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

}  // namespace

TEST(CameraFollow, EachPhysicsStepClosesTheGapAtFiveTimesItsLengthPerSecondAndAddsTheOffset) {
    testing_support::BareEngine engine;
    SceneObject* target = SceneObject::Create("Ball");
    target->transform()->SetPosition(Vector3(3, 4, 7));
    CameraFollow* follow = nullptr;
    {
        BuildScope scope;
        follow = MainCamera(Vector3(0, 0, -10))->AddComponent<CameraFollow>();
    }
    engine.Frames(1);
    const Vector3 start = follow->transform()->position();
    ASSERT_EQ(start, Vector3(0, 0, -10)) << "no target yet: the camera stays";

    follow->target = target;
    PhysicsSteps(engine, 1);
    // Gap (3, 4), length 5: a step of 5 * 5 * 0.02 = 0.5 along it; the depth is kept.
    EXPECT_NEAR(follow->interpVelocity, 25.0f, 1e-4f);
    ExpectNear(follow->transform()->position(), Vector3(0.3f, 0.4f, -10));

    PhysicsSteps(engine, 49);
    // Each step leaves nine tenths of the gap.
    const float left = 5.0f * std::pow(0.9f, 50.0f);
    ExpectNear(follow->transform()->position(), Vector3(3 - left * 0.6f, 4 - left * 0.8f, -10));

    follow->offset = Vector3(0, 1, 0);
    const Vector3 before = follow->transform()->position();
    PhysicsSteps(engine, 1);
    const Vector3 gap = Vector3(3, 4, 0) - Vector3(before.x, before.y, 0);
    ExpectNear(follow->transform()->position(), before + gap * 0.1f + Vector3(0, 1, 0));
}

TEST(ShakeCamera, AfterItsDelayItShakesWithinADecayingStrengthAndPutsTheCameraBack) {
    testing_support::BareEngine engine;
    SceneObject* camera = MainCamera(Vector3(1, 2, -10));
    ShakeCamera* shake = nullptr;
    {
        BuildScope scope;
        shake = SceneObject::Create("Burst")->AddComponent<ShakeCamera>();
        shake->cameraObject = camera;
        shake->strength = Vector3(0.4f, 0.4f, 0);
        shake->delay = 0.25f;
        shake->shakeTime = 0.5f;
    }
    const Vector3 origin(1, 2, -10);
    engine.Frames(2);
    EXPECT_EQ(shake->cameraOrigin, origin);
    EXPECT_FALSE(shake->isShaking) << "the delay is not over";
    engine.Seconds(0.25f);
    ASSERT_TRUE(shake->isShaking);

    int shakingFrames = 0;
    bool moved = false;
    while (shake->isShaking && shakingFrames < 120) {
        const float strengthBefore = shake->strength.x;
        engine.Frames(1);
        ++shakingFrames;
        if (!shake->isShaking) break;
        // The offset of a frame is drawn within that frame's strength, which then decays.
        const Vector3 offset = camera->transform()->position() - origin;
        EXPECT_LE(std::fabs(offset.x), strengthBefore + 1e-6f);
        EXPECT_LE(std::fabs(offset.y), strengthBefore + 1e-6f);
        EXPECT_EQ(offset.z, 0.0f);
        EXPECT_NEAR(shake->strength.x, strengthBefore * 0.8f, 1e-6f);
        moved = moved || offset != Vector3::zero;
    }
    EXPECT_TRUE(moved);
    // Half a second of frames, then one to put the camera back.
    EXPECT_NEAR(shakingFrames, 31, 1);
    EXPECT_FALSE(shake->isShaking);
    EXPECT_EQ(shake->shakeTime, 0.0f);
    EXPECT_EQ(camera->transform()->position(), origin);

    // A new shake starts again from the first strength and time.
    shake->StartShake();
    EXPECT_EQ(shake->strength, Vector3(0.4f, 0.4f, 0));
    EXPECT_EQ(shake->shakeTime, 0.5f);
    engine.Seconds(1);
    EXPECT_FALSE(shake->isShaking);
    EXPECT_EQ(camera->transform()->position(), origin);
}

TEST(ShakeCamera, WithoutACameraObjectNothingMoves) {
    testing_support::BareEngine engine;
    SceneObject* camera = MainCamera(Vector3(0, 0, -10));
    {
        BuildScope scope;
        auto* shake = SceneObject::Create("Burst")->AddComponent<ShakeCamera>();
        shake->strength = Vector3(1, 1, 1);
    }
    for (int i = 0; i < 30; ++i) {
        engine.Frames(1);
        EXPECT_EQ(camera->transform()->position(), Vector3(0, 0, -10));
    }
}
