/*
 * Times the flush of a batch of changed preferences to disk, in a temporary folder that is closed
 * before it is deleted.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/store/Prefs.h"

namespace {

// A frame that sets 1,000 preferences, then the end-of-frame flush that writes them to a real file.
void BM_FlushThousandPrefSetsInOneFrame(benchmark::State& state) {
    // mkdtemp replaces the six X's in place, so the folder path is taken from the string only
    // afterwards.
    auto pattern = (std::filesystem::temp_directory_path() / "gamehub-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("cannot create a temporary folder");
        return;
    }
    const std::filesystem::path folder = pattern;
    std::vector<std::string> keys;
    for (int i = 0; i < 1000; ++i) keys.push_back("LevelScore_" + std::to_string(i));
    engine::Prefs::Open(folder);

    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The value changes each round, so every flush has new data; setting it is left out of the
        // timing.
        for (const auto& key : keys) engine::Prefs::SetInt(key, round);
        state.ResumeTiming();
        benchmark::DoNotOptimize(engine::Prefs::Flush());
        ++round;
    }

    engine::Prefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_FlushThousandPrefSetsInOneFrame)->Unit(benchmark::kMillisecond);

}  // namespace
