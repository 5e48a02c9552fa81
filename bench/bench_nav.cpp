#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Frame.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"

namespace {

constexpr int kAgents = 100;
constexpr float kStep = 0.02f;
// Updates before the yard is built again, so that every round holds the run-in and the crowding.
constexpr int kStepsPerYard = 500;

std::vector<engine::NavAgent*> BuildYard() {
    engine::Frame::ResetWorld();
    engine::NavMesh::Install();
    std::vector<engine::NavSource> sources = {
        engine::NavSource::Box(engine::Matrix4x4::identity, {0.0f, -0.5f, 0.0f}, {60.0f, 1.0f, 60.0f})};
    for (int i = 0; i < 16; ++i) {
        const float x = -21.0f + 14.0f * static_cast<float>(i % 4);
        const float z = -21.0f + 14.0f * static_cast<float>(i / 4);
        sources.push_back(engine::NavSource::Box(engine::Matrix4x4::Translate({x, 1.0f, z}),
                                                 engine::Vector3::zero, {3.0f, 2.0f, 3.0f}));
    }
    engine::NavMesh::Bake(sources);
    std::vector<engine::NavAgent*> agents;
    for (int i = 0; i < kAgents; ++i) {
        engine::SceneObject* go = engine::SceneObject::Create("agent" + std::to_string(i));
        go->transform()->SetPosition(
            {-27.0f + 0.6f * static_cast<float>(i % 10) * 9.0f, 0.0f, -27.0f + static_cast<float>(i / 10)});
        auto* agent = go->AddComponent<engine::NavAgent>();
        agent->speed = 4.0f;
        agent->acceleration = 10.0f;
        agent->stoppingDistance = 1.0f;
        agent->radius = 0.4f;
        agents.push_back(agent);
    }
    return agents;
}

// One crowd update of 100 agents whose destination is set, every update, to a target circling the yard:
// the per-update cost the game pays in each physics step (the target for it is under 1 ms).
void BM_NavChase100(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    std::vector<engine::NavAgent*> agents;
    Clock::duration spent{};
    std::int64_t steps = 0;
    float angle = 0.0f;
    for (auto _ : state) {
        if (steps % kStepsPerYard == 0) {
            state.PauseTiming();
            agents = BuildYard();
            angle = 0.0f;
            state.ResumeTiming();
        }
        const auto t0 = Clock::now();
        angle += 0.4f * kStep;
        const engine::Vector3 target(20.0f * std::cos(angle), 0.0f, 20.0f * std::sin(angle));
        for (engine::NavAgent* agent : agents) agent->SetDestination(target);
        engine::NavMesh::Simulate(kStep);
        spent += Clock::now() - t0;
        ++steps;
    }
    state.counters["ms_per_update"] =
        std::chrono::duration<double, std::milli>(spent).count() / static_cast<double>(steps);
    engine::Frame::ResetWorld();
}
BENCHMARK(BM_NavChase100)->Unit(benchmark::kMillisecond)->Iterations(2000);

}  // namespace
