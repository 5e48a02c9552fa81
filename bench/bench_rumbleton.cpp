// The train game's round as a player plays it: the intro skipped, the train started and driven at
// full throttle, the turret firing, the spider chasing, for three simulated minutes (the countdown's
// whole length). Printed: simulated frames per wall second without drawing (target 600, ten times
// real time), frames per second simulated and drawn at 640x360 (target 60), and the peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/Renderer.h"
#include "engine/runner/App.h"
#include "engine/ui/Button.h"
#include "games/train/ManagerTrain.h"
#include "games/train/ManagerTurret.h"
#include "main/Setup.h"

namespace {

constexpr long kRoundFrames = 180L * 60L;

double PeakMemoryMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Opens the play scene, skips the intro, turns both levers and starts the turret; false when the
// scene lacks one of them.
bool StartRound(const std::filesystem::path& dataDir) {
    std::filesystem::remove_all(dataDir);
    engine::AppOptions options;
    options.headless = true;
    options.scene = "GamePlayRumbleton";
    options.seed = 7;
    options.dataDir = dataDir.string();
    engine::App::Start(options, gamehub::InstallApp);
    for (int i = 0; i < 2; ++i) engine::App::Step();
    engine::SceneObject* skip = engine::SceneObject::Find("SKIP");
    if (!skip) return false;
    skip->GetComponent<engine::Button>()->onClick.Invoke();
    engine::App::Step();
    auto* cab = engine::FindFirst<Rumbleton::ManagerTrain>();
    auto* turret = engine::FindFirst<Rumbleton::ManagerTurret>();
    if (!cab || !turret) return false;
    cab->StartTrain();
    cab->ChangeDirectionTrain();
    turret->ToggleFire();
    return true;
}

double FramesPerSecond(long frames, const std::function<void()>& frame) {
    const auto begin = std::chrono::steady_clock::now();
    for (long f = 0; f < frames; ++f) frame();
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - begin;
    return static_cast<double>(frames) / wall.count();
}

}  // namespace

static void BM_RumbletonRoundUndrawn(benchmark::State& state) {
    const auto dataDir = std::filesystem::temp_directory_path() / "gamehub-bench-rumbleton";
    for (auto _ : state) {
        if (!StartRound(dataDir)) state.SkipWithError("the play scene lacks its intro, cab or turret");
        const double fps = FramesPerSecond(kRoundFrames, [] { engine::App::Step(); });
        state.counters["sim_frames_per_s"] = fps;
        state.counters["times_real_time"] = fps / 60.0;
        state.counters["peak_rss_MB"] = PeakMemoryMegabytes();
        engine::App::Shutdown();
    }
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_RumbletonRoundUndrawn)->Iterations(1)->Unit(benchmark::kMillisecond);

static void BM_RumbletonRoundDrawn640x360(benchmark::State& state) {
    const auto dataDir = std::filesystem::temp_directory_path() / "gamehub-bench-rumbleton-drawn";
    for (auto _ : state) {
        if (!StartRound(dataDir)) state.SkipWithError("the play scene lacks its intro, cab or turret");
        engine::Framebuffer frame(640, 360);
        state.counters["frames_per_s"] = FramesPerSecond(kRoundFrames, [&frame] {
            engine::App::Step();
            engine::Renderer::RenderFrame(frame, 1.0f);
        });
        state.counters["width"] = frame.width();
        state.counters["height"] = frame.height();
        state.counters["peak_rss_MB"] = PeakMemoryMegabytes();
        engine::App::Shutdown();
    }
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_RumbletonRoundDrawn640x360)->Iterations(1)->Unit(benchmark::kMillisecond);
