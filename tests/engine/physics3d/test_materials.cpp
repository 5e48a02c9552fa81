/*
 * Builds small 3D physics scenes and checks how contact materials, force modes, sleep, fast bodies
 * and collider edits turn out. Bounds come from the numbers in the set-up, such as a fall height
 * or a face position. Within a test the steps build on each other: a later check reads the state
 * that earlier forces, frames or collider edits left behind, so statements can't be reordered
 * freely.
 */
#include <cmath>

#include "tests/engine/physics3d/Physics3DTest.h"

namespace test_physics3d {
namespace {

using engine::Body3D;
using engine::ForceMode;
using engine::Vector3;

TEST_F(Physics3DTest, BounceFrictionAndForceModes) {
    StaticBox("ground", Vector3(0.0f, -0.5f, 0.0f), Vector3(40.0f, 1.0f, 40.0f));
    Body3D* rubber = Ball("rubber", Vector3(-2.0f, 3.0f, 0.0f), 0.25f);
    Body3D* clay = Ball("clay", Vector3(2.0f, 3.0f, 0.0f), 0.25f);
    engine::PhysicsMaterial bouncy;
    bouncy.bounciness = 0.8f;
    // Only rubber gets the material; clay falls the same way with the default one and serves as
    // the control.
    rubber->GetComponent<engine::Collider>()->SetSharedMaterial(&bouncy);
    // Falling 2.75 m takes about 0.75 s; a little after, the bouncy ball is on its way up again.
    Frames(54);
    // Near 9.8 m/s² the ball lands at about 7.3 m/s and leaves at 0.8 of that, about 5.9, so 3
    // leaves room for the climb so far.
    EXPECT_GT(rubber->velocity().y, 3.0f);
    EXPECT_LT(std::fabs(clay->velocity().y), 0.5f);

    // A box pushed along the ground slows to a stop by friction; an ice box slides on.
    Body3D* box = BodyBox("box", Vector3(-5.0f, 0.5f, 5.0f), Vector3::one);
    Body3D* ice = BodyBox("ice", Vector3(5.0f, 0.5f, 5.0f), Vector3::one);
    engine::PhysicsMaterial slick;
    slick.friction = 0.0f;
    ice->GetComponent<engine::Collider>()->SetSharedMaterial(&slick);
    // VelocityChange ignores mass, so the box of mass 4 still gets 3 m/s. Impulse divides by mass,
    // so 12 for the ice gives 12 m/s only at mass 1.
    box->SetMass(4.0f);
    box->AddForce(Vector3(3.0f, 0.0f, 0.0f), ForceMode::VelocityChange);
    ice->AddForce(Vector3(12.0f, 0.0f, 0.0f), ForceMode::Impulse);
    EXPECT_NEAR(box->velocity().x, 3.0f, 1e-4f);
    EXPECT_NEAR(ice->velocity().x, 12.0f, 1e-4f);
    Frames(90);
    EXPECT_LT(std::fabs(box->velocity().x), 0.05f);
    EXPECT_GT(ice->velocity().x, 11.0f);
}

TEST_F(Physics3DTest, RestingBodiesSleepAndWake) {
    StaticBox("ground", Vector3(0.0f, -0.5f, 0.0f), Vector3(40.0f, 1.0f, 40.0f));
    Body3D* box = BodyBox("box", Vector3(0.0f, 0.51f, 0.0f), Vector3::one);
    Frames(240);
    EXPECT_TRUE(box->IsSleeping());
    box->AddForce(Vector3(0.0f, 5.0f, 0.0f), ForceMode::VelocityChange);
    EXPECT_FALSE(box->IsSleeping());
    Frames(6);
    EXPECT_GT(box->transform()->position().y, 0.6f);
    box->Sleep();
    EXPECT_TRUE(box->IsSleeping());
    box->WakeUp();
    EXPECT_FALSE(box->IsSleeping());
}

TEST_F(Physics3DTest, ContinuousBodiesDoNotPassThinWalls) {
    StaticBox("wall", Vector3(0.0f, 0.0f, 5.0f), Vector3(4.0f, 4.0f, 0.1f));
    for (bool continuous : {false, true}) {
        Body3D* shot =
            Ball(continuous ? "swept" : "plain", Vector3(continuous ? 1.0f : -1.0f, 0.0f, 0.0f), 0.05f);
        shot->SetUseGravity(false);
        shot->SetContinuous(continuous);
        // At 0.02 s a step this is 8 m per step, from z = 0 to 8, while the wall only fills 4.95
        // to 5.05. Without sweeping, no step ends inside it.
        shot->SetVelocity(Vector3(0.0f, 0.0f, 400.0f));
        for (int i = 0; i < 5; ++i) engine::Physics3D::Simulate(0.02f);
        if (continuous)
            EXPECT_LT(shot->transform()->position().z, 5.0f);
        else
            EXPECT_GT(shot->transform()->position().z, 5.0f);
    }
}

TEST_F(Physics3DTest, CollidersChangeAtRunTime) {
    engine::SceneObject* go = StaticBox("block", Vector3(0.0f, 0.0f, 5.0f), Vector3::one);
    auto* box = go->GetComponent<engine::BoxCollider>();
    // The near face is at 5 - 0.5 = 4.5; size 3 moves it to 3.5 and the centre offset of -1 to
    // 2.5. The rays see each edit without a step between.
    EXPECT_NEAR(engine::Physics3D::Raycast(Vector3::zero, Vector3::forward).distance, 4.5f, 1e-3f);
    box->SetSize(Vector3(3.0f, 3.0f, 3.0f));
    EXPECT_NEAR(engine::Physics3D::Raycast(Vector3::zero, Vector3::forward).distance, 3.5f, 1e-3f);
    box->SetCenter(Vector3(0.0f, 0.0f, -1.0f));
    EXPECT_NEAR(engine::Physics3D::Raycast(Vector3::zero, Vector3::forward).distance, 2.5f, 1e-3f);
    box->SetEnabled(false);
    EXPECT_FALSE(engine::Physics3D::Raycast(Vector3::zero, Vector3::forward));
    box->SetEnabled(true);
    box->SetIsTrigger(true);
    EXPECT_FALSE(engine::Physics3D::Raycast(Vector3::zero, Vector3::forward, 100.0f,
                                            engine::Physics3D::kDefaultRayLayers,
                                            engine::TriggerQuery::Skip));
    EXPECT_TRUE(engine::Physics3D::Raycast(Vector3::zero, Vector3::forward));
    // A shape that encloses nothing says so once and takes no part.
    box->SetSize(Vector3(1.0f, 0.0f, 1.0f));
    EXPECT_FALSE(engine::Physics3D::Raycast(Vector3::zero, Vector3::forward));
}

}  // namespace
}  // namespace test_physics3d
