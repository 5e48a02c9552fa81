/*
 * Checks how 3D bodies and colliders answer to stepping, transform writes, activation, constraints
 * and forces. RunPile builds a world of its own, steps it and returns the poses as raw bits, so
 * that two runs can be compared exactly. The other tests use the fixture's builders and either run
 * engine frames or call Simulate directly where the number of steps matters. Several expected
 * values are worked out by hand from the 0.02 s step.
 */
#include <cstdint>
#include <cstring>

#include "tests/engine/physics3d/Physics3DTest.h"

namespace test_physics3d {
namespace {

using engine::Body3D;
using engine::BodyLocks;
using engine::BodyType;
using engine::Quaternion;
using engine::Vector3;

// Comparing bits is stricter than comparing floats: 0.0 and -0.0 differ here, while two identical
// NaN patterns match. memcpy reads the bits without breaking the aliasing rules.
std::uint32_t Bits(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// A pile of boxes dropped onto a ground slab, some turned, stepped for six seconds; returns every
// body's pose bit for bit.
std::vector<std::uint32_t> RunPile() {
    // The world is reset before physics is installed again, so the second run does not inherit the
    // bodies of the first.
    engine::Frame::ResetWorld();
    engine::Physics3D::Install();
    engine::SceneObject* ground = engine::SceneObject::Create("ground");
    ground->transform()->SetPosition(Vector3(0.0f, -0.5f, 0.0f));
    ground->AddComponent<engine::BoxCollider>(Vector3(200.0f, 1.0f, 200.0f));
    std::vector<Body3D*> bodies;
    for (int i = 0; i < 60; ++i) {
        engine::SceneObject* go = engine::SceneObject::Create("box");
        // Twelve bodies form a layer, 4 along x by 3 along z, and 60 bodies make five layers. Each
        // layer is shifted 0.1 in x. Body 17 is in layer 1, column 1, row 1, so it starts at (1.3,
        // 1.9, 1.2).
        go->transform()->SetPosition(
            Vector3(1.2f * static_cast<float>(i % 4) + 0.1f * static_cast<float>(i / 12),
                    0.6f + 1.3f * static_cast<float>(i / 12), 1.2f * static_cast<float>((i / 4) % 3)));
        go->transform()->SetRotation(Quaternion::Euler(0.0f, 17.0f * static_cast<float>(i), 5.0f));
        if (i % 5 == 0)
            go->AddComponent<engine::SphereCollider>(0.5f);
        else
            go->AddComponent<engine::BoxCollider>();
        bodies.push_back(go->AddComponent<Body3D>());
    }
    std::vector<std::uint32_t> poses;
    for (int step = 0; step < 300; ++step) engine::Physics3D::Simulate(0.02f);
    for (Body3D* body : bodies) {
        const Vector3 p = body->transform()->position();
        const Quaternion q = body->transform()->rotation();
        // Seven values per body in this order; the replay test relies on it to pick out the
        // heights.
        for (float v : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) poses.push_back(Bits(v));
    }
    return poses;
}

TEST_F(Physics3DTest, APileReplaysBitForBit) {
    const auto first = RunPile();
    const auto second = RunPile();
    ASSERT_EQ(first.size(), second.size());
    EXPECT_TRUE(first == second);
    // The pile did fall, onto the slab and not through it.
    float lowest = 1e9f;
    // Index 1 is the first body's y, and a stride of 7 moves to the next body's y.
    for (std::size_t i = 1; i < first.size(); i += 7) {
        float y = 0.0f;
        std::memcpy(&y, &first[i], sizeof y);
        lowest = std::min(lowest, y);
    }
    // The slab's top is at y = 0 and the bodies have a half size or radius of 0.5, so the lowest
    // centre should rest near 0.5. The bottom layer starts at 0.6, so a value below that shows it
    // fell.
    EXPECT_GT(lowest, 0.2f);
    EXPECT_LT(lowest, 0.6f);
}

TEST_F(Physics3DTest, GravityKinematicAndTeleports) {
    Body3D* falling = Ball("falling", Vector3(0.0f, 10.0f, 0.0f), 0.5f);
    Body3D* floating = Ball("floating", Vector3(5.0f, 10.0f, 0.0f), 0.5f);
    floating->SetUseGravity(false);
    // 60 frames make one second, which is 50 steps of 0.02 s. Stepwise integration strays from the
    // exact fall of 4.905 by about 9.81 * 0.02 / 2 = 0.1, hence the tolerance of 0.15.
    EXPECT_EQ(Frames(60), 50);
    // One second of free fall, integrated step by step.
    EXPECT_NEAR(falling->transform()->position().y, 10.0f - 0.5f * 9.81f, 0.15f);
    EXPECT_NEAR(falling->velocity().y, -9.81f, 0.01f);
    EXPECT_FLOAT_EQ(floating->transform()->position().y, 10.0f);

    // A transform write teleports the dynamic body and keeps its velocity.
    falling->transform()->SetPosition(Vector3(0.0f, 20.0f, 0.0f));
    EXPECT_FLOAT_EQ(falling->position().y, 20.0f);
    EXPECT_NEAR(falling->velocity().y, -9.81f, 0.01f);

    // Turned kinematic it stops and stays where it is put.
    falling->SetIsKinematic(true);
    EXPECT_EQ(falling->velocity(), Vector3::zero);
    Frames(30);
    EXPECT_FLOAT_EQ(falling->transform()->position().y, 20.0f);
    falling->SetIsKinematic(false);
    Frames(6);
    EXPECT_LT(falling->transform()->position().y, 20.0f);
}

TEST_F(Physics3DTest, InactiveObjectsLeaveTheWorldAndComeBack) {
    Body3D* body = BodyBox("box", Vector3(0.0f, 2.0f, 0.0f), Vector3::one);
    body->SetUseGravity(false);
    engine::Physics3D::SyncTransforms();
    EXPECT_TRUE(engine::Physics3D::Raycast(Vector3(0.0f, 2.0f, -5.0f), Vector3::forward));
    // No frame is run between the switch and the ray, so activation must reach the queries at
    // once.
    body->sceneObject()->SetActive(false);
    EXPECT_FALSE(engine::Physics3D::Raycast(Vector3(0.0f, 2.0f, -5.0f), Vector3::forward));
    body->sceneObject()->SetActive(true);
    const engine::RayHit hit = engine::Physics3D::Raycast(Vector3(0.0f, 2.0f, -5.0f), Vector3::forward);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.body, body);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
}

TEST_F(Physics3DTest, FrozenAxesAndExplosions) {
    Body3D* locked = Ball("locked", Vector3(0.0f, 0.0f, 0.0f), 0.5f);
    locked->SetUseGravity(false);
    // The velocity set next has an x part of 3, which the lock must hold back, while y moves
    // freely: half a second at 1 m/s gives about 0.5.
    locked->SetConstraints(BodyLocks::FreezePositionX | BodyLocks::FreezeRotation);
    locked->SetVelocity(Vector3(3.0f, 1.0f, 0.0f));
    Frames(30);
    EXPECT_FLOAT_EQ(locked->transform()->position().x, 0.0f);
    EXPECT_GT(locked->transform()->position().y, 0.4f);

    // Force x (1 - d/r) for one step, away from the centre.
    const Vector3 centre(0.0f, 50.0f, 0.0f);
    // The distances are 1, 3 and 5 with a radius of 4, so the factors are 0.75, 0.25 and none. The
    // expected speed is force times step time for a body of mass 1: 100 * 0.75 * 0.02 = 1.5.
    Body3D* near = Ball("near", centre + Vector3(1.0f, 0.0f, 0.0f), 0.1f);
    Body3D* far = Ball("far", centre + Vector3(0.0f, 0.0f, 3.0f), 0.1f);
    Body3D* outside = Ball("outside", centre + Vector3(0.0f, 0.0f, -5.0f), 0.1f);
    for (Body3D* b : {near, far, outside}) b->SetUseGravity(false);
    engine::Physics3D::SyncTransforms();
    for (Body3D* b : {near, far, outside}) b->AddExplosionForce(100.0f, centre, 4.0f);
    engine::Physics3D::Simulate(0.02f);
    EXPECT_NEAR(near->velocity().x, 100.0f * 0.75f * 0.02f, 1e-3f);
    EXPECT_NEAR(far->velocity().z, 100.0f * 0.25f * 0.02f, 1e-3f);
    EXPECT_EQ(outside->velocity(), Vector3::zero);
    // The force lasted one step only.
    engine::Physics3D::Simulate(0.02f);
    EXPECT_NEAR(near->velocity().x, 1.5f, 1e-3f);
}

TEST_F(Physics3DTest, CollidersFollowParentsMovesAndScale) {
    engine::SceneObject* holder = engine::SceneObject::Create("holder");
    engine::SceneObject* wall = StaticBox("wall", Vector3(0.0f, 0.0f, 2.0f), Vector3::one);
    wall->transform()->SetParent(holder->transform());
    EXPECT_NEAR(wall->GetComponent<engine::BoxCollider>()->bounds().size().x, 1.0f, 1e-4f);
    // The holder alone is changed; the wall's bounds must follow through the hierarchy without a
    // physics step. Its local z of 2 becomes 3.6.
    holder->transform()->SetLocalScale(Vector3(1.8f, 1.8f, 1.8f));
    holder->transform()->SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    const engine::Bounds b = wall->GetComponent<engine::BoxCollider>()->bounds();
    EXPECT_NEAR(b.size().x, 1.8f, 1e-4f);
    EXPECT_NEAR(b.center.x, 10.0f, 1e-4f);
    EXPECT_NEAR(b.center.z, 3.6f, 1e-4f);
    const engine::RayHit hit = engine::Physics3D::Raycast(Vector3(10.0f, 0.0f, -5.0f), Vector3::forward);
    ASSERT_TRUE(hit);
    // The wall's near face is at 3.6 - 0.9 = 2.7, which is 7.7 from the ray's start at z = -5.
    EXPECT_NEAR(hit.distance, 5.0f + 3.6f - 0.9f, 1e-3f);

    // A kinematic body in a moved, scaled holder carries its child collider.
    Body3D* carried = BodyBox("carried", Vector3(20.0f, 0.0f, 0.0f), Vector3::one, BodyType::Kinematic);
    carried->transform()->SetParent(holder->transform());
    holder->transform()->SetPosition(Vector3(30.0f, 0.0f, 0.0f));
    // The ray takes its x from the moved transform, so the check asks whether collider and
    // transform agree, not where parenting put the body.
    EXPECT_TRUE(engine::Physics3D::Raycast(Vector3(carried->transform()->position().x, 0.0f, -5.0f),
                                           Vector3::forward));
}

}  // namespace
}  // namespace test_physics3d
