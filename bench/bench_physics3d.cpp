/*
 * Measures two separate costs of the engine's 3D physics: a world step compared with bare Bullet,
 * and a single move of a character capsule. For the first, the rebuild callback lays out the same
 * pile in both worlds from one position function, and the helper then steps each through its own
 * callback. The capsule benchmark builds its own scene and has no raw counterpart. Each benchmark
 * resets the engine's world before building and again at the end, so its objects do not carry
 * over.
 */
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Frame.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Physics3D.h"
#include "bench/StepOverhead.h"

namespace {

constexpr int kBoxes = 1000;
constexpr int kSide = 10;
constexpr float kStep = 0.02f;
// Steps before both worlds are built again, so that piles settling into sleep do not skew later rounds.
constexpr int kStepsPerWorld = 150;

// The index is read as three digits: hundreds give the layer, tens the row, units the column. Box
// 234 is layer 2, row 3, column 4, at x = -7 + 6 + 0.1 = -0.9, y = 3.4 and z = -2.5. Each layer is
// shifted 0.05 along x, so the columns are not stacked exactly upright.
btVector3 BoxAt(int i) {
    const int layer = i / (kSide * kSide);
    const int row = (i / kSide) % kSide;
    const int column = i % kSide;
    return {-7.0f + 1.5f * static_cast<float>(column) + 0.05f * static_cast<float>(layer),
            1.0f + 1.2f * static_cast<float>(layer), -7.0f + 1.5f * static_cast<float>(row)};
}

void BuildWrapperWorld() {
    engine::Frame::ResetWorld();
    engine::Physics3D::Install();
    engine::SceneObject* ground = engine::SceneObject::Create("ground");
    ground->transform()->SetPosition(engine::Vector3(0.0f, -0.5f, 0.0f));
    ground->AddComponent<engine::BoxCollider>(engine::Vector3(80.0f, 1.0f, 80.0f));
    for (int i = 0; i < kBoxes; ++i) {
        engine::SceneObject* go = engine::SceneObject::Create("box");
        const btVector3 p = BoxAt(i);
        go->transform()->SetPosition(engine::Vector3(p.x(), p.y(), p.z()));
        go->AddComponent<engine::BoxCollider>();
        go->AddComponent<engine::Body3D>();
    }
    engine::Physics3D::SyncTransforms();
}

// The same pile in a bare Bullet world with the same settings.
struct RawWorld {
    RawWorld() {
        world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
        // Zero mass makes the ground static in Bullet. With no motion state, the transform has to
        // be set on the body itself.
        groundBody = std::make_unique<btRigidBody>(0.0f, nullptr, &groundShape);
        groundBody->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0.0f, -0.5f, 0.0f)));
        groundBody->setFriction(0.6f);
        world.addRigidBody(groundBody.get());
        btVector3 inertia;
        // Computed once, since the boxes share one shape and mass; a unit cube of mass 1 gives 1/6
        // on each axis.
        box.calculateLocalInertia(1.0f, inertia);
        for (int i = 0; i < kBoxes; ++i) {
            btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &box, inertia);
            info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), BoxAt(i));
            // Bullet multiplies the friction of the two bodies in contact, so 0.6 on both sides
            // gives 0.36. It also scales angular velocity by (1 - damping) to the power of the
            // step, and 1 - 0.0488 is about e to the power -0.05, which is where the damping
            // figure below comes from.
            info.m_friction = 0.6f;
            // The wrapper's default angular drag of 0.05 per second, in Bullet's damping terms.
            info.m_angularDamping = 0.0488f;
            bodies.push_back(std::make_unique<btRigidBody>(info));
            world.addRigidBody(bodies.back().get());
        }
    }
    // Members are destroyed in reverse order, so the bodies go before the world, which holds only
    // plain pointers to them. They are taken out here while both still exist; otherwise the
    // world's destructor would reach freed bodies.
    ~RawWorld() {
        for (auto& body : bodies) world.removeRigidBody(body.get());
        world.removeRigidBody(groundBody.get());
    }
    // The order of these members matters: the world keeps pointers to the four objects above it,
    // and the bodies point to the shapes, so whatever is pointed to must be declared first.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btBoxShape groundShape{btVector3(40.0f, 0.5f, 40.0f)};
    btBoxShape box{btVector3(0.5f, 0.5f, 0.5f)};
    std::unique_ptr<btRigidBody> groundBody;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
};

// One physics step of 1,000 falling, piling boxes through the wrapper (transform sync, write-back and
// the contact and trigger pass included) against raw Bullet stepping the same world; the ratio is the
// wrapper's cost.
void BM_Physics3DStepOverhead(benchmark::State& state) {
    std::unique_ptr<RawWorld> raw;
    // In the raw callback, zero substeps makes Bullet take one step of the full length instead of
    // collecting time into fixed substeps.
    bench_support::MeasureStepOverhead(
        state, kStepsPerWorld,
        [&] {
            // Frees the old raw world first, so two of them are not held at once.
            raw.reset();
            BuildWrapperWorld();
            raw = std::make_unique<RawWorld>();
        },
        [] { engine::Physics3D::Simulate(kStep); },
        [&] { raw->world.stepSimulation(kStep, 0, kStep); });
    raw.reset();
    engine::Frame::ResetWorld();
}
BENCHMARK(BM_Physics3DStepOverhead)->Unit(benchmark::kMillisecond)->Iterations(600);

// Character capsule moves on a floor scattered with crates, steps and a ramp: a walk in a circle with
// gravity, one Move per iteration.
void BM_CharacterCapsuleMoves(benchmark::State& state) {
    engine::Frame::ResetWorld();
    engine::Physics3D::Install();
    engine::SceneObject* ground = engine::SceneObject::Create("ground");
    ground->transform()->SetPosition(engine::Vector3(0.0f, -0.5f, 0.0f));
    ground->AddComponent<engine::BoxCollider>(engine::Vector3(60.0f, 1.0f, 60.0f));
    for (int i = 0; i < 200; ++i) {
        engine::SceneObject* crate = engine::SceneObject::Create("crate");
        // Crates spiral round the origin at distances from 3 to 22. Crate 25 has a distance of 8,
        // its centre at y = 0.15 and a height of 0.6, so its top is at 0.45.
        const float a = static_cast<float>(i) * 0.7f;
        const float r = 3.0f + static_cast<float>(i % 20);
        crate->transform()->SetPosition(
            engine::Vector3(r * std::cos(a), 0.15f * static_cast<float>(i % 4), r * std::sin(a)));
        crate->AddComponent<engine::BoxCollider>(
            engine::Vector3(1.0f, 0.3f + 0.3f * static_cast<float>(i % 3), 1.0f));
    }
    engine::SceneObject* player = engine::SceneObject::Create("player");
    player->transform()->SetPosition(engine::Vector3(0.0f, 1.0f, 0.0f));
    auto* capsule = player->AddComponent<engine::CharacterCapsule>(0.35f, 1.8f);
    engine::Physics3D::SyncTransforms();
    float angle = 0.0f;
    float vy = 0.0f;
    std::int64_t moves = 0;
    for (auto _ : state) {
        angle += 0.01f;
        // On the ground the fall speed is put back to a small downward value, which keeps the
        // capsule pressed to the floor; without this, gravity would add to it on every move.
        if (capsule->isGrounded() && vy < 0.0f) vy = -2.0f;
        vy -= 9.81f / 60.0f;
        // Moving 0.1 while turning 0.01 radians gives a circle of radius 10 when nothing is in the
        // way, or about 628 moves per lap.
        const engine::Vector3 walk(std::cos(angle) * 0.1f, vy / 60.0f, std::sin(angle) * 0.1f);
        benchmark::DoNotOptimize(capsule->Move(walk));
        ++moves;
    }
    state.counters["moves_per_second"] =
        benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
    engine::Frame::ResetWorld();
}
BENCHMARK(BM_CharacterCapsuleMoves)->Unit(benchmark::kMicrosecond);

}  // namespace
