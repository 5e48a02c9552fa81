// The co-op platformer played headless by the scripted player for ten simulated minutes, from the
// lobby through every stage to the final menu and back to the lobby, again and again: how many
// frames the whole app simulates per second of wall time, the process's peak memory, and how often
// the two save files were written.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/runner/App.h"
#include "engine/runner/Script.h"
#include "games/platformer/flow/MenuManager.h"
#include "games/platformer/flow/StageManager.h"
#include "games/platformer/save/SaveLoadManager.h"
#include "games/platformer/save/SaveSystem.h"
#include "main/Setup.h"
#include "tests/games/platformer/StagePilot.h"
#include "tests/games/platformer/TandemtrekPilot.h"

namespace {

// Ten minutes at 60 frames a second: 60 * 60 * 10 = 36000 frames.
constexpr long kSimulatedFrames = 60L * 60L * 10L;

// Linux reports ru_maxrss in kilobytes, hence the division by 1024. It is the high-water mark of
// the whole process, so it never falls between benchmarks run in the same process.
double PeakMemoryMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Steps the running app and counts the frames.
struct Runner {
    long frames = 0;
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Step();
    }
    void Key(engine::KeyCode key, bool down) { engine::Input::FeedKey(key, down); }
    bool Until(const std::function<bool()>& condition, float maxSeconds) {
        // Adding 0.5 before the cast rounds to the nearest frame: 0.25 s gives 15.5, cut to 15
        // frames.
        const int limit = static_cast<int>(maxSeconds * 60.0f + 0.5f);
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            Step();
        }
        // The loop tests before each step, so this last test covers the state left by the final
        // one. A condition that already holds costs no frame.
        return condition();
    }
    void Press(const char* name) {
        engine::ScriptHandlers::Press(name);
        Step();
    }
    void Step() {
        engine::App::Step();
        ++frames;
    }
};

bool Shown(const engine::Ref<engine::Button>& button) {
    return button && button->sceneObject()->activeInHierarchy();
}

// Plays until `frames` frames have passed; returns the stages cleared.
int Play(Runner& runner, long frames) {
    using Tandemtrek::MenuManager;
    using Tandemtrek::StageManager;
    tandemtrek_test::BasicPilot<Runner> pilot(runner);
    int cleared = 0;
    // The limit is checked only between passes, so an attempt under way runs to its end and the
    // total can exceed `frames`.
    while (runner.frames < frames) {
        MenuManager* menus = MenuManager::Instance();
        StageManager* stages = StageManager::Instance();
        if (menus == nullptr || stages == nullptr) {
            runner.Frames(1);
            continue;
        }
        // Menus come before the stage index, so no pilot is started while one is shown. buttonMenu
        // is the fallback and is pressed without a check that it is on screen.
        if (menus->IsMenuShown()) {
            runner.Press(Shown(menus->buttonNext)       ? "buttonNext"
                         : Shown(menus->buttonContinue) ? "buttonContinue"
                                                        : "buttonMenu");
            runner.Frames(60);
            continue;
        }
        const int index = stages->CurrentStageIndex;
        bool done = false;
        if (index <= 1) {
            done = index == 0 ? pilot.LeaveLobby() : pilot.ClearPracticeStage();
        } else {
            tandemtrek_test::StagePilot puzzles;
            done = puzzles.ClearListedStage(index);
            // StagePilot counts its steps in its own `frames`. Without this addition, both the
            // loop limit and the reported rate would miss them.
            runner.frames += puzzles.frames;
        }
        // The conditional applies to the whole `done && ...` test, so this adds 1 or 0. The index
        // is read again after the pilot has run, and a success that ends at index 0 adds nothing.
        cleared += done && stages->CurrentStageIndex != 0 ? 1 : 0;
        // The single frame after a failed attempt keeps the loop moving even if the pilot stepped
        // none.
        runner.Frames(done ? 80 : 1);
    }
    return cleared;
}

}  // namespace

static void BM_TandemtrekTenMinutes(benchmark::State& state) {
    const auto dataDir = std::filesystem::temp_directory_path() / "gamehub-bench-tandemtrek";
    for (auto _ : state) {
        // Clearing the directory first keeps saves of an earlier run from changing where this one
        // starts.
        std::filesystem::remove_all(dataDir);
        engine::AppOptions options;
        options.headless = true;
        options.scene = "7";
        options.seed = 7;
        options.now = "2027-03-01T10:00:00Z";
        options.dataDir = dataDir.string();
        engine::App::Start(options, gamehub::InstallApp);
        Runner runner;
        // The clock spans Play alone, so startup and shutdown stay out of sim_frames_per_s, though
        // the library's own timing includes them.
        const auto begin = std::chrono::steady_clock::now();
        const int cleared = Play(runner, kSimulatedFrames);
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - begin;
        const auto* stages = Tandemtrek::StageManager::Instance();
        const long loads = stages != nullptr ? stages->saveRequests() : 0;
        // Uses the frames actually stepped rather than kSimulatedFrames, because Play may
        // overshoot.
        state.counters["sim_frames_per_s"] = static_cast<double>(runner.frames) / wall.count();
        state.counters["peak_rss_MB"] = PeakMemoryMegabytes();
        state.counters["stages_cleared"] = cleared;
        state.counters["hearts_writes"] = static_cast<double>(Tandemtrek::SaveSystem::writes());
        state.counters["progress_writes"] = static_cast<double>(Tandemtrek::SaveLoadManager::writes());
        state.counters["stage_loads_and_passes"] = static_cast<double>(loads);
        engine::App::Shutdown();
    }
    std::filesystem::remove_all(dataDir);
}
// One fixed iteration stops the library from repeating the ten minutes to fill its minimum time.
// The counters are assigned, not summed, so more iterations would report only the last.
BENCHMARK(BM_TandemtrekTenMinutes)->Iterations(1)->Unit(benchmark::kMillisecond);
