// The first-person kit's fighting grounds under load: 16 soldiers (two sides) and 24 zombies around
// the compound with the player at its gate, run for 60 simulated seconds without drawing. Figures:
// simulated frames per second (target 240 or more), and the milliseconds of one vision scan and of
// one navigation update with everyone on the mesh.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/KitRangeStart.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavMesh.h"
#include "engine/runner/App.h"
#include "kits/shooter/ai/NPCFigure.h"
#include "kits/shooter/ai/NPCVision.h"
#include "kits/shooter/ai/ZombieNPC.h"
#include "kits/shooter/player/PlayerStats.h"
#include "kits/shooter/range/KitRangeFight.h"

namespace {

using engine::Vector3;

constexpr int kSoldiers = 16;
constexpr int kZombies = 24;

double Milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The range, with soldiers and zombies added to the scene's own up to the bench's numbers.
void StartCrowd(const std::filesystem::path& dataDir) {
    bench_support::StartKitRange(dataDir);
    engine::App::Step();

    const int soldiers = static_cast<int>(engine::FindAll<MossgateFPS::NPC>().size());
    const int zombies = static_cast<int>(engine::FindAll<MossgateFPS::ZombieNPC>().size());
    const engine::LayerMask sight = engine::LayerMask::kDefaultRayLayers & ~(1 << MossgateFPS::kPlayerLayer) &
                                    ~(1 << MossgateFPS::kDeadLayer);
    for (int i = soldiers; i < kSoldiers; ++i) {
        MossgateFPS::SoldierSpawn spawn;
        spawn.name = "Bench Soldier " + std::to_string(i);
        const bool enemy = i % 2 == 0;
        // Enemies inside the compound, their opponents in front of its gate.
        spawn.position =
            enemy ? MossgateFPS::kCompoundCentre + Vector3(-8.0f + static_cast<float>(i % 8) * 2, 0, -9)
                  : Vector3(-30.0f + static_cast<float>(i % 8) * 3, 0, -52);
        spawn.fraction = enemy ? 1 : 0;
        spawn.targetFraction = enemy ? 0 : 1;
        spawn.behavior = MossgateFPS::NPC::DefaultBehavior::Wander;
        spawn.visionLayers = sight;
        spawn.shotLayers = sight;
        MossgateFPS::BuildSoldier(spawn);
    }
    for (int i = zombies; i < kZombies; ++i) {
        MossgateFPS::ZombieSpawn spawn;
        spawn.name = "Bench Zombie " + std::to_string(i);
        spawn.position = MossgateFPS::kZombieFieldCentre + Vector3(-10.0f + static_cast<float>(i % 6) * 4, 0,
                                                                   -12.0f + static_cast<float>(i / 6) * 6);
        spawn.aggressive = i % 3 != 0;
        spawn.layer = MossgateFPS::kZombieLayer;
        MossgateFPS::BuildZombie(spawn);
    }
    // The player stands at the gate and does not die, so the fight goes on for the whole run.
    auto* player = engine::FindFirst<MossgateFPS::PlayerStats>();
    player->isGod = true;
    player->transform()->SetPosition({-19.5f, 1, -57});
    engine::App::Step();
}

}  // namespace

static void BM_KitFightCrowd(benchmark::State& state) {
    const auto dataDir = std::filesystem::temp_directory_path() / "gamehub-bench-kit-fight";
    for (auto _ : state) {
        StartCrowd(dataDir);
        constexpr long kFrames = 60L * 60L;
        const auto begin = std::chrono::steady_clock::now();
        for (long f = 0; f < kFrames; ++f) engine::App::Step();
        const auto wall = std::chrono::steady_clock::now() - begin;
        state.counters["sim_frames_per_s"] = static_cast<double>(kFrames) / (Milliseconds(wall) / 1000.0);
        state.counters["soldiers"] = static_cast<double>(engine::FindAll<MossgateFPS::NPC>().size());
        state.counters["zombies"] = static_cast<double>(engine::FindAll<MossgateFPS::ZombieNPC>().size());
        engine::App::Shutdown();
    }
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_KitFightCrowd)->Iterations(1)->Unit(benchmark::kMillisecond);

// One scan of one character's vision (the overlap of everything within 30 m and its sight rays).
static void BM_KitFightVisionScan(benchmark::State& state) {
    const auto dataDir = std::filesystem::temp_directory_path() / "gamehub-bench-kit-fight-scan";
    StartCrowd(dataDir);
    for (int f = 0; f < 120; ++f) engine::App::Step();
    const std::vector<MossgateFPS::NPCVision*> visions = engine::FindAll<MossgateFPS::NPCVision>();
    std::size_t next = 0;
    for (auto _ : state) {
        visions[next]->Scan();
        next = (next + 1) % visions.size();
    }
    state.counters["visions"] = static_cast<double>(visions.size());
    engine::App::Shutdown();
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_KitFightVisionScan)->Unit(benchmark::kMicrosecond);

// One navigation update: the crowd step of every agent on the mesh.
static void BM_KitFightNavigationUpdate(benchmark::State& state) {
    const auto dataDir = std::filesystem::temp_directory_path() / "gamehub-bench-kit-fight-nav";
    StartCrowd(dataDir);
    for (int f = 0; f < 120; ++f) engine::App::Step();
    const float step = engine::Time::fixedDeltaTime();
    for (auto _ : state) engine::NavMesh::Simulate(step);
    state.counters["agents"] = static_cast<double>(engine::FindAll<engine::NavAgent>().size());
    engine::App::Shutdown();
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_KitFightNavigationUpdate)->Unit(benchmark::kMicrosecond);
