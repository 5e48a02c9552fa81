#pragma once
// A fresh colour-gate save state per test: reset statics, an in-memory preference store, a temporary
// data folder, a fixed clock when a test sets one, and the log captured.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/store/DataFolder.h"
#include "games/colourgate/save/SaveLoad.h"
#include "tests/support/TestApp.h"

namespace colourgate_testing {

class SaveTest : public ::testing::Test {
  protected:
    SaveTest() {
        engine::Statics::ResetAll();
        engine::DataFolder::Set(folder_.path());
    }
    ~SaveTest() override {
        engine::Statics::ResetAll();
        engine::DataFolder::Reset();
    }

    // The clock reads this local wall-clock moment, "2025-01-03 10:00" style.
    static void SetNow(std::string_view iso) {
        const auto now = engine::Clock::ParseIso8601(iso);
        ASSERT_TRUE(now.has_value()) << iso;
        engine::Clock::SetSource([moment = *now] { return moment; });
    }

    std::filesystem::path SaveFile() const { return folder_.path() / "Orbshift.sav"; }

    static std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    testing_support::TempFolder folder_;
    engine::LogCapture log_;
};

}  // namespace colourgate_testing
