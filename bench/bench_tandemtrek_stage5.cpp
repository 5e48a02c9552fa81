// Stage 5 of the co-op platformer played headless by its scripted player for 60 simulated seconds
// (cleared and started again as often as it fits): simulated frames per second of wall time, and
// the share of that time spent in the platformer's contact rules.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/runner/App.h"
#include "games/platformer/TandemtrekScene.h"
#include "games/platformer/physics/ContactClock.h"
#include "games/platformer/stage/TandemtrekStages.h"
#include "main/Setup.h"
#include "tests/games/platformer/StagePilot.h"

namespace {

constexpr long kSimulatedFrames = 60L * 60L;
constexpr int kStageScene = 40;

// The app with stage 5 placed in the game's scene, as it is played while being worked on; a
// cleared stage starts again.
void Install(const engine::AppOptions& options) {
    gamehub::InstallApp(options);
    engine::Scenes::Register(kStageScene, "TandemtrekStage5", [] {
        Tandemtrek::BuildTandemtrekGame(Tandemtrek::TandemtrekStages());
        engine::Instantiate(Tandemtrek::Stage5Template())->tag = "Stage";
    });
}

}  // namespace

static void BM_TandemtrekStageFiveOneMinute(benchmark::State& state) {
    const auto dataDir = std::filesystem::temp_directory_path() / "gamehub-bench-tandemtrek";
    for (auto _ : state) {
        std::filesystem::remove_all(dataDir);
        engine::AppOptions options;
        options.headless = true;
        options.scene = std::to_string(kStageScene);
        options.seed = 7;
        options.now = "2027-03-01T10:00:00Z";
        options.dataDir = dataDir.string();
        engine::App::Start(options, Install);
        tandemtrek_test::StagePilot pilot;
        pilot.Frames(3);
        Tandemtrek::ContactClock::Start();
        const auto begin = std::chrono::steady_clock::now();
        int cleared = 0;
        while (pilot.frames < kSimulatedFrames) {
            const long before = pilot.frames;
            if (pilot.ClearStage5()) ++cleared;
            pilot.Frames(3);
            if (pilot.frames == before) pilot.Step();
        }
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - begin;
        Tandemtrek::ContactClock::Stop();
        engine::App::Shutdown();
        state.counters["sim_frames_per_s"] = static_cast<double>(pilot.frames) / wall.count();
        state.counters["contact_rules_share"] = Tandemtrek::ContactClock::Seconds() / wall.count();
        state.counters["stages_cleared"] = cleared;
    }
}
BENCHMARK(BM_TandemtrekStageFiveOneMinute)->Unit(benchmark::kMillisecond)->Iterations(1);
