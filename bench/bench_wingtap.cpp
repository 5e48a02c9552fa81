// The pipes game played headless by the scripted player for ten simulated minutes: how many frames
// the whole app simulates per second of wall time, and the process's peak memory. A run that ends is
// restarted from the game-over view, as a player would.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/runner/App.h"
#include "engine/runner/Script.h"
#include "games/arcade/wingtap/GameManagerBird.h"
#include "main/Setup.h"
#include "tests/games/arcade/wingtap/WingtapPilot.h"

namespace {

constexpr long kSimulatedFrames = 60L * 60L * 10L;

double PeakMemoryMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

bool Live() {
    const auto* manager = engine::FindFirst<Wingtap::GameManagerBird>();
    return manager != nullptr && manager->isPlay;
}

// Presses the named button if it is on screen, then lets a frame pass; returns the frames stepped.
long PressIfShown(const char* name) {
    if (engine::SceneObject* button = engine::SceneObject::Find(name);
        button != nullptr && button->activeInHierarchy())
        engine::ScriptHandlers::Press(name);
    engine::App::Step();
    return 1;
}

// Plays until `frames` frames have passed; returns the runs that ended.
int Play(long frames) {
    int deaths = 0;
    bool wasLive = false;
    for (long done = 0; done < frames;) {
        if (Live()) {
            wasLive = true;
            done += wingtap_test::Fly();
            continue;
        }
        if (wasLive) ++deaths;
        wasLive = false;
        done += PressIfShown("buttonPlay");
        done += PressIfShown("buttonTap");
        done += PressIfShown("resetButton");
    }
    return deaths;
}

}  // namespace

static void BM_WingtapTenMinutes(benchmark::State& state) {
    const auto dataDir = std::filesystem::temp_directory_path() / "gamehub-bench-wingtap";
    for (auto _ : state) {
        std::filesystem::remove_all(dataDir);
        engine::AppOptions options;
        options.headless = true;
        options.scene = "3";
        options.seed = 7;
        options.dataDir = dataDir.string();
        engine::App::Start(options, gamehub::InstallApp);
        const auto begin = std::chrono::steady_clock::now();
        const int deaths = Play(kSimulatedFrames);
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - begin;
        engine::App::Shutdown();
        state.counters["sim_frames_per_s"] = static_cast<double>(kSimulatedFrames) / wall.count();
        state.counters["peak_rss_MB"] = PeakMemoryMegabytes();
        state.counters["runs_ended"] = deaths;
    }
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_WingtapTenMinutes)->Iterations(1)->Unit(benchmark::kMillisecond);
