/*
 * Runs saved fuzz inputs as an ordinary test: each file's raw bytes go to the target function,
 * which must return true.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "fuzz/targets/PrefArrayCodecTarget.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes unchanged on every platform; a file that cannot be opened gives an
// empty input.
std::vector<std::uint8_t> ReadInput(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// The array preference fuzzer's seeds and findings, replayed through the same checks the fuzzer makes.
TEST(FuzzInputs, EveryPrefArrayCodecInputPassesItsTarget) {
    const fs::path root = fs::path(GAMEHUB_SOURCE_DIR) / "fuzz";
    int replayed = 0;
    for (const char* kind : {"corpus", "regressions"}) {
        const fs::path folder = root / kind / "fuzz_pref_array_codec";
        // Either folder may be absent.
        if (!fs::is_directory(folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file() || entry.path().filename().string().starts_with(".")) continue;
            EXPECT_TRUE(Lumora::Modules::Orbshift::fuzz::PrefArrayCodecTarget(ReadInput(entry.path())))
                << entry.path();
            ++replayed;
        }
    }
    // Without this check, a wrong path would replay nothing and still pass.
    EXPECT_GT(replayed, 0) << "no seed inputs under " << root;
}
