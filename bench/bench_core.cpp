// Per-frame costs of the engine core: updating many components and resuming many waiting routines.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Frame.h"

using namespace engine;

namespace {

// Does one small sum per frame, so the measured time is mainly the engine's own update loop.
struct Spinner : Component {
    float angle = 0;
    void OnFrame() override { angle += 90.0f * Time::deltaTime(); }
};

// Never ends: it adds one on each resume, so `counter` must outlive the routine.
Routine Tick(int* counter) {
    for (;;) {
        co_await Wait::NextFrame{};
        ++*counter;
    }
}

}  // namespace

static void BM_FrameWith10000UpdatingObjects(benchmark::State& state) {
    Frame::ResetWorld();
    for (int i = 0; i < 10000; ++i) SceneObject::Create("o")->AddComponent<Spinner>();
    // One frame runs before timing starts, which keeps the components' first-frame work out of the
    // result.
    Frame::Run(1.0f / 60.0f);
    for (auto _ : state) Frame::Run(1.0f / 60.0f);
    state.counters["objects"] = 10000;
    Frame::ResetWorld();
}
BENCHMARK(BM_FrameWith10000UpdatingObjects)->Unit(benchmark::kMicrosecond);

static void BM_Resume10000WaitingRoutines(benchmark::State& state) {
    Frame::ResetWorld();
    int counter = 0;
    // A single host carries all the routines, so component updates add next to nothing to the
    // time.
    auto* host = SceneObject::Create("host")->AddComponent<Spinner>();
    for (int i = 0; i < 10000; ++i) host->StartRoutine(Tick(&counter));
    Frame::Run(1.0f / 60.0f);
    for (auto _ : state) Frame::Run(1.0f / 60.0f);
    state.counters["routines"] = 10000;
    // Clears the world while `counter` still exists, since the waiting routines hold its address.
    Frame::ResetWorld();
}
BENCHMARK(BM_Resume10000WaitingRoutines)->Unit(benchmark::kMicrosecond);
