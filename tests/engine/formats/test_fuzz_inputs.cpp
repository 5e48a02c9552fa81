/*
 * Replays stored fuzzer inputs as an ordinary test. For each target it walks the corpus and
 * regressions folders named after it, reads every file that is not hidden and expects the target
 * function to return true.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "fuzz/targets/NbfxReaderTarget.h"
#include "fuzz/targets/NrbfReaderTarget.h"

namespace {

namespace fs = std::filesystem;

using Target = bool (*)(std::span<const std::uint8_t>);

// The name is also the folder name under corpus and regressions, so the two must be changed
// together.
struct FuzzTarget {
    const char* name;
    Target run;
};

// Each fuzzer's seeds and findings, replayed through the same checks the fuzzer makes.
const FuzzTarget kTargets[] = {
    {"fuzz_nbfx_reader", engine::formats::fuzz::NbfxReaderTarget},
    {"fuzz_nrbf_reader", engine::formats::fuzz::NrbfReaderTarget},
};

// Binary mode keeps newline bytes unaltered on each platform. A file that cannot be opened gives
// an empty vector.
std::vector<std::uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(FuzzInputs, EveryCorpusAndRegressionInputPassesItsTarget) {
    const fs::path root = fs::path(GAMEHUB_SOURCE_DIR) / "fuzz";
    int replayed = 0;
    for (const auto& target : kTargets) {
        for (const char* kind : {"corpus", "regressions"}) {
            const fs::path folder = root / kind / target.name;
            // A target may lack either folder; iterating over a missing one would throw.
            if (!fs::is_directory(folder)) continue;
            for (const auto& entry : fs::recursive_directory_iterator(folder)) {
                if (!entry.is_regular_file() || entry.path().filename().string().starts_with(".")) continue;
                const auto bytes = ReadFile(entry.path());
                EXPECT_TRUE(target.run(bytes)) << entry.path();
                ++replayed;
            }
        }
    }
    // Without this check a wrong source path would skip each folder and the test would pass having
    // replayed nothing.
    EXPECT_GT(replayed, 0) << "no seed inputs under " << root;
}
