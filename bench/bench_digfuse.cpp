// A Digfuse fight in a twenty-row wall: a full board of level 6 and 7 diggers and level 5 archers
// against the level's two archers, for 60 simulated seconds from the fight button, without drawing
// and drawing every 360x640 frame; frames per second of wall time (targets 120 undrawn, 60 drawn).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/Renderer.h"
#include "engine/runner/App.h"
#include "engine/runner/Script.h"
#include "engine/store/Prefs.h"
#include "main/Setup.h"

namespace {

constexpr long kFightFrames = 60L * 60L;
constexpr int kGameScene = 9;

// Opens the game scene at level 7 (twenty rows) with the board set and presses the fight button;
// false when the button was not there.
bool StartFight(const std::filesystem::path& dataDir) {
    std::filesystem::remove_all(dataDir);
    engine::AppOptions options;
    options.headless = true;
    options.scene = "1";
    options.seed = 7;
    options.now = "2027-03-01T10:00:00Z";
    options.dataDir = dataDir.string();
    engine::App::Start(options, gamehub::InstallApp);
    for (int i = 0; i < 3; ++i) engine::App::Step();
    engine::Prefs::SetInt("firsttime_genaral", 0);
    engine::Prefs::SetInt("level_general", 6);
    for (int slot = 0; slot < 15; ++slot) {
        const std::string index = std::to_string(slot);
        const bool archer = slot >= 10 && slot % 2 == 0;
        engine::Prefs::SetInt("monster_type" + index, archer ? 0 : (slot < 5 ? 7 : 6));
        engine::Prefs::SetInt("warrior_type" + index, archer ? 5 : 0);
    }
    engine::Scenes::LoadScene(kGameScene);
    for (int i = 0; i < 10; ++i) engine::App::Step();
    return engine::ScriptHandlers::Press("btn_fight");
}

template <class Frame>
double FramesPerSecond(Frame frame) {
    const auto begin = std::chrono::steady_clock::now();
    for (long f = 0; f < kFightFrames; ++f) frame();
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - begin;
    return static_cast<double>(kFightFrames) / wall.count();
}

}  // namespace

static void BM_DigfuseFightUndrawn(benchmark::State& state) {
    const auto dataDir = std::filesystem::temp_directory_path() / "gamehub-bench-digfuse";
    for (auto _ : state) {
        if (!StartFight(dataDir)) state.SkipWithError("no fight button");
        state.counters["frames_per_s"] = FramesPerSecond([] { engine::App::Step(); });
        engine::App::Shutdown();
    }
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_DigfuseFightUndrawn)->Iterations(1)->Unit(benchmark::kMillisecond);

static void BM_DigfuseFightDrawn360x640(benchmark::State& state) {
    const auto dataDir = std::filesystem::temp_directory_path() / "gamehub-bench-digfuse-drawn";
    for (auto _ : state) {
        if (!StartFight(dataDir)) state.SkipWithError("no fight button");
        engine::Framebuffer frame;
        state.counters["frames_per_s"] = FramesPerSecond([&frame] {
            engine::App::Step();
            engine::Renderer::RenderFrame(frame, 1.0f);
        });
        state.counters["width"] = frame.width();
        state.counters["height"] = frame.height();
        engine::App::Shutdown();
    }
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_DigfuseFightDrawn360x640)->Iterations(1)->Unit(benchmark::kMillisecond);
