// The endless run replayed: the same seed and the same scripted player give the same log and the
// same course, ball path and score, round after round.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "games/colourgate/actors/PlayerController.h"
#include "games/colourgate/course/GameController.h"
#include "tests/support/TestApp.h"

using namespace engine;
using Lumora::Modules::Orbshift::GameController;
using Lumora::Modules::Orbshift::PlayerController;
using testing_support::TempFolder;
using testing_support::TestApp;

namespace {

struct Replay {
    std::vector<std::string> log;
    // What the player saw every quarter second: the ball, the score and the newest section.
    std::vector<std::string> trace;
    int rounds = 0;
};

std::string Sample() {
    std::ostringstream line;
    line.precision(9);
    if (PlayerController* ball = PlayerController::Instance()) {
        const Vector3 at = ball->transform()->position();
        line << "ball " << at.x << ' ' << at.y << " colour " << ball->colorIndex;
    } else {
        line << "no ball";
    }
    if (GameController* round = GameController::Instance()) {
        line << " score " << round->score << " state " << static_cast<int>(round->gameState);
        if (round->firstSection)
            line << " first " << round->firstSection->name << ' '
                 << round->firstSection->transform()->position().y;
    }
    return line.str();
}

Replay PlayOnce(const std::filesystem::path& script) {
    TempFolder data;
    TestApp::Settings settings;
    settings.dataDir = data.path();
    settings.options.seed = 4321;
    settings.options.now = "2027-03-02T18:00:00Z";
    settings.options.scene = "OB_Game";
    settings.options.script = script.string();
    Replay replay;
    TestApp app(settings);
    for (int i = 0; i < 4 * 40; ++i) {
        app.Seconds(0.25f);
        replay.trace.push_back(Sample());
    }
    replay.log = app.log().texts();
    for (const std::string& line : replay.log)
        if (line.starts_with("countAds")) ++replay.rounds;
    return replay;
}

}  // namespace

TEST(EndlessReplay, SameSeedAndScriptGiveTheSameLogAndTheSameRun) {
    TempFolder folder;
    const auto script = folder.path() / "player.jsonl";
    {
        // A player who taps in a steady rhythm, with a short pause now and then, and replays each
        // lost round.
        std::ofstream out(script);
        for (int i = 0; i < 150; ++i)
            if (i % 9 != 8) out << "{\"at\":" << 0.5 + i * 0.26 << ",\"tap\":[180,560]}\n";
        for (int s = 4; s < 40; s += 4) out << "{\"at\":" << s << ".1,\"press\":\"ButtonReplay\"}\n";
    }
    const Replay first = PlayOnce(script);
    const Replay second = PlayOnce(script);
    // More than one round was played, so the comparison covers deaths, game overs and replays.
    ASSERT_GE(first.rounds, 2);
    EXPECT_EQ(first.log, second.log);
    EXPECT_EQ(first.trace, second.trace);
}
