// Bodies: gravity, constraints, type switches, teleports and the pose written back to transforms.
#include <cmath>

#include "tests/engine/physics2d/PhysicsTest.h"

namespace test_physics2d {
namespace {

using engine::Physics2D;
using engine::Body2D;
using engine::BodyLocks2D;
using engine::BodyType2D;
using engine::Vector2;
using engine::Vector3;

// Box2D integrates velocity first, then position (semi-implicit Euler): after n steps from rest the drop
// is dt^2 * g * n(n+1)/2, a little more than the exact half g t^2.
float EulerDrop(float g, float dt, std::int64_t steps) {
    // The sum 1+2+...+n comes from adding a velocity that grows by g*dt each step. For g = -9.81,
    // dt = 0.02 and 3 steps this gives 0.0004 * -9.81 * 6 = -0.0235, where the exact formula gives
    // -0.0177. The sign of g carries through, so the result is added to the start position on
    // either axis.
    return dt * dt * g * static_cast<float>(steps * (steps + 1)) / 2.0f;
}

TEST_F(PhysicsTest, BodiesFallAsGravityAndTheirScaleSay) {
    struct Case {
        Vector2 gravity;
        float gravityScale;
    };
    // The cases cover plain gravity, a scale of zero that must leave the body hanging, a doubled
    // scale, a stronger pull, and a sideways pull that must move x and leave y alone.
    const Case cases[] = {{{0.0f, -9.81f}, 1.0f},
                          {{0.0f, -9.81f}, 0.0f},
                          {{0.0f, -9.81f}, 2.0f},
                          {{0.0f, -30.0f}, 1.0f},
                          {{3.0f, 0.0f}, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "gravity " << c.gravity.x << "," << c.gravity.y << " scale " << c.gravityScale);
        Physics2D::SetGravity(c.gravity);
        Body2D* body = BodyBox("faller", {1.0f, 20.0f}, {1.0f, 1.0f});
        body->SetGravityScale(c.gravityScale);
        const std::int64_t steps = Frames(60);
        // Without a lower bound on the steps, a clock that stood still would make the expected
        // drop zero and let the checks below pass.
        ASSERT_GE(steps, 49);
        const float dt = engine::Time::fixedDeltaTime();
        // With dt = 0.02 and 50 steps, plain gravity gives 20 - 0.0004 * 9.81 * 1275 = 14.997 for
        // y.
        const Vector2 expected(1.0f + EulerDrop(c.gravity.x * c.gravityScale, dt, steps),
                               20.0f + EulerDrop(c.gravity.y * c.gravityScale, dt, steps));
        const Vector3 written = body->transform()->position();
        EXPECT_NEAR(written.x, expected.x, 1e-3f);
        EXPECT_NEAR(written.y, expected.y, 1e-3f);
        EXPECT_NEAR(body->velocity().y, c.gravity.y * c.gravityScale * dt * static_cast<float>(steps), 1e-3f);
        // Each case spawns at the same place, and the body with scale 0 is still there at the end,
        // so it has to go before the next one appears.
        engine::DestroyImmediate(body->sceneObject());
    }
}

TEST_F(PhysicsTest, FrozenXStaysPutWhileYMoves) {
    Body2D* body = BodyBox("bird", {2.0f, 0.0f}, {0.5f, 0.5f});
    body->SetConstraints(BodyLocks2D::FreezePositionX | BodyLocks2D::FreezeRotation);
    // The x part is there to be cancelled by the frozen axis; only the upward 10 may have an
    // effect.
    body->SetVelocity({-1.0f, 10.0f});
    // A wall pushing from the side must not move it either.
    Body2D* pusher = BodyBox("pusher", {1.0f, 0.0f}, {0.5f, 3.0f});
    // Without gravity the pusher stays level. Its right edge at 1.25 closes the 0.5 gap to the
    // bird's left edge at 5 units a second, about 0.1 s, while the bird is still below the
    // pusher's top at 1.5.
    pusher->SetGravityScale(0.0f);
    pusher->SetVelocity({5.0f, 0.0f});
    Frames(30);
    EXPECT_FLOAT_EQ(body->transform()->position().x, 2.0f);
    EXPECT_FLOAT_EQ(body->position().x, 2.0f);
    EXPECT_GT(body->transform()->position().y, 1.0f);
    EXPECT_FLOAT_EQ(body->velocity().x, 0.0f);
}

TEST_F(PhysicsTest, SwitchingToKinematicStopsTheBodyAndSwitchingBackLetsItFall) {
    Body2D* body = BodyBox("player", {0.0f, 10.0f}, {1.0f, 1.0f});
    body->SetAngularVelocity(45.0f);
    Frames(30);
    // Makes sure there is a real falling speed for the switch to clear.
    ASSERT_LT(body->velocity().y, -1.0f);
    body->SetIsKinematic(true);
    // Checked with no step in between: the switch itself must zero both the linear and the angular
    // velocity.
    EXPECT_EQ(body->velocity(), Vector2::zero);
    EXPECT_FLOAT_EQ(body->angularVelocity(), 0.0f);
    const Vector3 held = body->transform()->position();
    Frames(30);
    // An exact comparison, since a held body must not drift even by rounding.
    EXPECT_EQ(body->transform()->position(), held);
    body->SetBodyType(BodyType2D::Dynamic);
    Frames(10);
    EXPECT_LT(body->transform()->position().y, held.y);
}

TEST_F(PhysicsTest, KinematicBodiesMoveByVelocityAndWriteTheirTransform) {
    Body2D* body = BodyBox("platform", {0.0f, 0.0f}, {2.0f, 0.5f}, BodyType2D::Kinematic);
    body->SetVelocity({1.0f, 0.0f});
    const std::int64_t steps = Frames(60);
    // The platform covers 0.02 units per step, so 50 steps bring it to x = 1. Gravity is left on,
    // and y must still stay at 0.
    EXPECT_NEAR(body->transform()->position().x, 0.02f * static_cast<float>(steps), 1e-4f);
    EXPECT_NEAR(body->transform()->position().y, 0.0f, 1e-6f);
}

TEST_F(PhysicsTest, RotationIsInTheTransformsZSense) {
    Physics2D::SetGravity(Vector2::zero);
    Body2D* body = BodyBox("spinner", {0.0f, 0.0f}, {1.0f, 1.0f});
    // Drag would slow the spin and break the linear formula below, which expects 1.8 degrees per
    // step, or 45 after 25 steps.
    body->SetAngularDrag(0.0f);
    body->SetAngularVelocity(90.0f);
    const std::int64_t steps = Frames(30);
    const float expected = 90.0f * 0.02f * static_cast<float>(steps);
    EXPECT_NEAR(body->rotation(), expected, 1e-2f);
    EXPECT_NEAR(body->transform()->eulerAngles().z, expected, 1e-2f);
    body->SetRotation(10.0f);
    // No step runs after SetRotation, so the setter has to update the transform itself.
    EXPECT_NEAR(body->transform()->eulerAngles().z, 10.0f, 1e-3f);
}

// The write-back of a turn about z gives exactly the quaternion of the Euler form, and an object tilted
// out of the plane keeps its tilt.
TEST_F(PhysicsTest, WrittenBackTurnsMatchTheEulerFormAndKeepATilt) {
    Physics2D::SetGravity(Vector2::zero);
    Body2D* flat = BodyBox("flat", {0.0f, 0.0f}, {1.0f, 1.0f});
    Body2D* tilted = BodyBox("tilted", {5.0f, 0.0f}, {1.0f, 1.0f});
    // The tilt is set once the body exists, so later write-backs must combine the turn about z
    // with it instead of replacing the whole rotation.
    tilted->transform()->SetRotation(engine::Quaternion::Euler(30.0f, 0.0f, 0.0f));
    for (Body2D* body : {flat, tilted}) {
        body->SetAngularDrag(0.0f);
        body->SetAngularVelocity(77.0f);
    }
    Frames(23);
    // The angle is read back from the flat body, not computed from the step count, so the test
    // compares two forms of one rotation.
    const float z = flat->transform()->eulerAngles().z;
    const engine::Quaternion euler = engine::Quaternion::Euler(0.0f, 0.0f, z);
    const engine::Quaternion written = flat->transform()->rotation();
    EXPECT_NEAR(written.z, euler.z, 1e-6f);
    EXPECT_NEAR(written.w, euler.w, 1e-6f);
    // Exact zeros: a pure turn about z must not leak even rounding noise into the other axes.
    EXPECT_EQ(written.x, 0.0f);
    EXPECT_EQ(written.y, 0.0f);
    const engine::Vector3 e = tilted->transform()->eulerAngles();
    EXPECT_NEAR(e.x, 30.0f, 1e-3f);
    EXPECT_NEAR(e.z, z, 1e-2f);
}

TEST_F(PhysicsTest, ATransformWriteTeleportsTheBodyAndKeepsItsVelocity) {
    Physics2D::SetGravity(Vector2::zero);
    Body2D* body = BodyBox("hero", {0.0f, 0.0f}, {1.0f, 1.0f});
    body->SetVelocity({2.0f, 0.0f});
    Frames(3);
    // The z of 1 is a depth that the 2D body has no place for; it must survive the write-backs of
    // the following steps.
    body->transform()->SetPosition(Vector3(10.0f, 5.0f, 1.0f));
    // The body's own position and the point query below must both see the teleport before another
    // step runs.
    EXPECT_EQ(body->position(), Vector2(10.0f, 5.0f));
    ASSERT_TRUE(Physics2D::OverlapPoint({10.0f, 5.0f}));
    const std::int64_t steps = Frames(3);
    EXPECT_NEAR(body->transform()->position().x, 10.0f + 2.0f * 0.02f * static_cast<float>(steps), 1e-4f);
    EXPECT_FLOAT_EQ(body->transform()->position().z, 1.0f);
    EXPECT_NEAR(body->velocity().x, 2.0f, 1e-5f);
}

TEST_F(PhysicsTest, MovePositionArrivesThroughTheNextStep) {
    Body2D* body = BodyBox("mover", {0.0f, 0.0f}, {1.0f, 1.0f}, BodyType2D::Kinematic);
    body->MovePosition({0.5f, 1.0f});
    // One direct step, so the whole move must fit in it. Covering (0.5, 1) in 0.02 s means a speed
    // of (25, 50), and the last check makes sure none of that is left on the body.
    Physics2D::Simulate(0.02f);
    EXPECT_NEAR(body->position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(body->position().y, 1.0f, 1e-4f);
    EXPECT_EQ(body->velocity(), Vector2::zero);
}

TEST_F(PhysicsTest, ForcesActOnDynamicBodiesOnly) {
    Physics2D::SetGravity(Vector2::zero);
    Body2D* dynamic = BodyBox("dynamic", {0.0f, 0.0f}, {1.0f, 1.0f});
    dynamic->SetMass(2.0f);
    Body2D* kinematic = BodyBox("kinematic", {5.0f, 0.0f}, {1.0f, 1.0f}, BodyType2D::Kinematic);
    dynamic->AddForce({4.0f, 0.0f}, engine::ForceMode2D::Impulse);
    kinematic->AddForce({4.0f, 0.0f}, engine::ForceMode2D::Impulse);
    // An impulse acts at once: 4 divided by mass 2 gives 2 without a step.
    EXPECT_NEAR(dynamic->velocity().x, 2.0f, 1e-5f);
    EXPECT_EQ(kinematic->velocity(), Vector2::zero);
    dynamic->AddForce({100.0f, 0.0f});
    Physics2D::Simulate(0.02f);
    // A plain force waits for the step and acts over its length: 100 / 2 * 0.02 adds 1, so the
    // velocity goes from 2 to 3.
    EXPECT_NEAR(dynamic->velocity().x, 2.0f + 100.0f / 2.0f * 0.02f, 1e-4f);
}

TEST_F(PhysicsTest, NonPositiveMassIsLoggedAndClamped) {
    // The capture has to be in place before SetMass, or the message would be missed.
    engine::LogCapture log;
    Body2D* body = BodyBox("box", {0.0f, 0.0f}, {1.0f, 1.0f});
    body->SetMass(0.0f);
    EXPECT_FLOAT_EQ(body->mass(), 0.0001f);
    EXPECT_EQ(log.Count("Body2D on 'box': mass 0.000000 is not usable; using 0.0001."), 1);
}

}  // namespace
}  // namespace test_physics2d
