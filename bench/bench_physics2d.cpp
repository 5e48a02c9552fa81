/*
 * Builds one pile of boxes twice, as scene objects stepped by the engine's 2D physics and as
 * bodies in a bare Box2D world, and gives a shared helper the callbacks that rebuild both and step
 * each. Both sides take their positions from the same functions and the same step length, so a
 * change to a shape or position on one side must be repeated on the other, or the ratio compares
 * different worlds.
 */
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <memory>

#include "engine/core/Frame.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "bench/StepOverhead.h"

namespace {

constexpr int kBodies = 1000;
constexpr int kColumns = 40;
constexpr float kStep = 0.02f;
// Steps before both worlds are built again, so that piles settling into sleep do not skew later rounds.
constexpr int kStepsPerWorld = 150;

// Columns run from -30 to 28.5. Body 41 has remainder 1, so x = -28.5.
float BodyX(int i) {
    return -30.0f + 1.5f * static_cast<float>(i % kColumns);
}
// Integer division gives 25 rows, from y = 1 to 37; body 41 is in row 1 at y = 2.5.
float BodyY(int i) {
    return 1.0f + 1.5f * static_cast<float>(i / kColumns);
}

void BuildWrapperWorld() {
    engine::Frame::ResetWorld();
    engine::SceneObject* ground = engine::SceneObject::Create("ground");
    ground->transform()->SetPosition(engine::Vector3(0.0f, -1.0f, 0.0f));
    ground->AddComponent<engine::BoxCollider2D>(engine::Vector2(80.0f, 1.0f));
    for (int i = 0; i < kBodies; ++i) {
        engine::SceneObject* go = engine::SceneObject::Create("box");
        go->transform()->SetPosition(engine::Vector3(BodyX(i), BodyY(i), 0.0f));
        go->AddComponent<engine::BoxCollider2D>();
        go->AddComponent<engine::Body2D>();
    }
    engine::Physics2D::SyncTransforms();
}

std::unique_ptr<b2World> BuildRawWorld() {
    auto world = std::make_unique<b2World>(b2Vec2(0.0f, -9.81f));
    b2BodyDef groundDef;
    groundDef.position.Set(0.0f, -1.0f);
    b2PolygonShape groundShape;
    // Box2D takes half extents, so this equals the wrapper's 80 by 1 ground.
    groundShape.SetAsBox(40.0f, 0.5f);
    world->CreateBody(&groundDef)->CreateFixture(&groundShape, 1.0f);
    b2PolygonShape box;
    box.SetAsBox(0.5f, 0.5f);
    for (int i = 0; i < kBodies; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(BodyX(i), BodyY(i));
        // Box2D's own defaults are no damping, zero density and friction 0.2, so all three are set
        // here.
        def.angularDamping = 0.05f;
        b2FixtureDef fixture;
        fixture.shape = &box;
        fixture.density = 1.0f;
        fixture.friction = 0.4f;
        world->CreateBody(&def)->CreateFixture(&fixture);
    }
    return world;
}

// One physics step of 1,000 falling, piling boxes through the wrapper (transform sync, write-back and
// contact dispatch included) against raw Box2D stepping the same world; the ratio is the wrapper's cost.
void BM_Physics2DStepOverhead(benchmark::State& state) {
    std::unique_ptr<b2World> raw;
    bench_support::MeasureStepOverhead(
        state, kStepsPerWorld,
        [&] {
            BuildWrapperWorld();
            engine::Physics2D::Install();
            raw = BuildRawWorld();
        },
        [] { engine::Physics2D::Simulate(kStep); },
        [&] { raw->Step(kStep, engine::Physics2D::kVelocityIterations, engine::Physics2D::kPositionIterations); });
    // The callbacks hold this pointer by reference, so it is released only after the measurement
    // returns.
    raw.reset();
    engine::Frame::ResetWorld();
}
BENCHMARK(BM_Physics2DStepOverhead)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
