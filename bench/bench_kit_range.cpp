// The first-person kit's test range, walked by a script (forward with the run key, turning and
// looking about): how many frames the whole app simulates per second of wall time without drawing,
// and the milliseconds of one simulated and drawn 640x360 frame (target under 16 ms, so the window
// holds 60 frames per second).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>

#include "bench/KitRangeStart.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/Renderer.h"
#include "engine/runner/App.h"

namespace {

using bench_support::StartKitRange;

// One frame of the walk: forward (running half the time), turning, looking up and down.
void WalkFrame(long frame) {
    if (frame == 0) engine::Input::FeedKey(engine::KeyCode::W, true);
    if (frame % 600 == 0) engine::Input::FeedKey(engine::KeyCode::LeftShift, (frame / 600) % 2 == 0);
    const float t = static_cast<float>(frame) / 60.0f;
    engine::Input::FeedMouseMotion({6.0f, 4.0f * std::sin(t)});
    engine::App::Step();
}

}  // namespace

static void BM_KitRangeWalkUndrawn(benchmark::State& state) {
    const auto dataDir = std::filesystem::temp_directory_path() / "gamehub-bench-kit-range";
    for (auto _ : state) {
        StartKitRange(dataDir);
        constexpr long kFrames = 60L * 60L;
        const auto begin = std::chrono::steady_clock::now();
        for (long f = 0; f < kFrames; ++f) WalkFrame(f);
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - begin;
        state.counters["sim_frames_per_s"] = static_cast<double>(kFrames) / wall.count();
        engine::App::Shutdown();
    }
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_KitRangeWalkUndrawn)->Iterations(1)->Unit(benchmark::kMillisecond);

static void BM_KitRangeDrawnFrame640x360(benchmark::State& state) {
    const auto dataDir = std::filesystem::temp_directory_path() / "gamehub-bench-kit-range-drawn";
    StartKitRange(dataDir);
    engine::Framebuffer frame;
    long f = 0;
    for (; f < 60; ++f) WalkFrame(f);
    for (auto _ : state) {
        WalkFrame(f++);
        engine::Renderer::RenderFrame(frame, 1.0f);
    }
    state.counters["triangles_drawn"] = engine::Renderer::lastFrameStats().trianglesDrawn;
    engine::App::Shutdown();
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_KitRangeDrawnFrame640x360)->Unit(benchmark::kMillisecond)->UseRealTime();
