#pragma once
// The wrapper's cost over the physics library it wraps: one step through the engine against one step of
// the same world built on the library alone, both worlds built again every few steps so that piles
// settling into sleep do not skew later rounds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

namespace bench_support {

// `rebuild` builds both worlds (untimed); `wrapped` and `raw` each advance theirs by one step.
template <class Rebuild, class Wrapped, class Raw>
void MeasureStepOverhead(benchmark::State& state, int stepsPerWorld, Rebuild rebuild, Wrapped wrapped,
                         Raw raw) {
    using Clock = std::chrono::steady_clock;
    Clock::duration wrapperTime{};
    Clock::duration rawTime{};
    std::int64_t steps = 0;
    for (auto _ : state) {
        if (steps % stepsPerWorld == 0) {
            state.PauseTiming();
            rebuild();
            state.ResumeTiming();
        }
        const auto t0 = Clock::now();
        wrapped();
        const auto t1 = Clock::now();
        raw();
        const auto t2 = Clock::now();
        wrapperTime += t1 - t0;
        rawTime += t2 - t1;
        ++steps;
    }
    const auto micros = [](Clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count();
    };
    const double count = steps > 0 ? static_cast<double>(steps) : 1.0;
    state.counters["wrapper_us_per_step"] = micros(wrapperTime) / count;
    state.counters["raw_us_per_step"] = micros(rawTime) / count;
    state.counters["overhead_ratio"] = micros(rawTime) > 0.0 ? micros(wrapperTime) / micros(rawTime) : 0.0;
}

}  // namespace bench_support
