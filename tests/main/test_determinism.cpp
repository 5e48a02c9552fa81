// The same seed and script give the same run: a player's way from the start scene through the hub
// into a game, replayed twice in one process, writes the same log.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/core/Engine.h"
#include "tests/support/TestApp.h"

using testing_support::TempFolder;
using testing_support::TestApp;

namespace {

std::vector<std::string> PlayOnce(const std::filesystem::path& script) {
    TempFolder data;
    TestApp::Settings settings;
    settings.dataDir = data.path();
    settings.options.seed = 1234;
    settings.options.now = "2027-01-10T09:00:00Z";
    settings.options.script = script.string();
    std::vector<std::string> lines;
    {
        TestApp app(settings);
        app.Seconds(20);
        lines = app.log().texts();
    }
    return lines;
}

}  // namespace

TEST(Determinism, SameSeedAndScriptGiveTheSameLog) {
    TempFolder folder;
    const auto script = folder.path() / "play.jsonl";
    {
        std::ofstream out(script);
        out << "{\"at\":1.5,\"press\":\"Accept\"}\n"
               "{\"at\":4,\"press\":\"buttonWingtap\"}\n";
        // Tap steadily through the game's views and into play, then keep flapping.
        for (int i = 0; i < 60; ++i) out << "{\"at\":" << 5.0 + i * 0.25 << ",\"tap\":[180,420]}\n";
    }
    const auto first = PlayOnce(script);
    const auto second = PlayOnce(script);
    // The run reached play, so the comparison covers the game and not only the menus.
    ASSERT_NE(std::find(first.begin(), first.end(), "VIEW: Wingtap.Panel_InGameBird"), first.end());
    EXPECT_EQ(first, second);
}
