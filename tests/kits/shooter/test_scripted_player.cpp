// A scripted player walks the range through its input: up the tower and off it with a jump (a hard
// landing), into the pond and out, through the tunnel crouched, and to the booth to light a lamp.
// The same seed gives the same log.
#include <cmath>

#include "engine/core/Log.h"
#include "kits/shooter/range/BoothLamps.h"
#include "tests/kits/shooter/Pilot.h"
#include "tests/kits/shooter/RangeTest.h"

using namespace engine;
using MossgateFPS::FPSController;

namespace {

class ScriptedPlayer : public kit_test::RangeTest {
  public:
    // The whole walk; returns what happened, in order.
    std::vector<std::string> Walk() {
        std::vector<std::string> seen;
        kit_test::Pilot pilot(*this);
        auto* booth = FindFirst<MossgateFPS::BoothLamps>();

        // The booth: look at the engine post from arm's length.
        EXPECT_TRUE(pilot.WalkTo(-6.6f, 2.7f, -15, 0.25f));
        pilot.Face(0, -15);
        app.Frames(5);
        if (booth->TriggerEngine) seen.push_back("engine lamp lit");

        // The tower: up the ramp, across the landing to the north edge, a jump off it.
        EXPECT_TRUE(pilot.WalkTo(15.5f, -16, 0, 0.8f, 30, true));
        EXPECT_TRUE(pilot.WalkTo(15.5f, 20));
        if (Player()->position().y > 17) seen.push_back("on the tower");
        EXPECT_TRUE(pilot.WalkTo(15.5f, 24.3f, 0, 0.3f));
        const int before = stats->health;
        app.Key(KeyCode::W, true);
        pilot.Tap(KeyCode::Space);
        app.Seconds(4);
        app.Key(KeyCode::W, false);
        app.Frames(10);
        if (Player()->position().y < 1.5f && stats->health < before)
            seen.push_back("hard landing, health " + std::to_string(stats->health));

        // The pond: walk in, swim to the deck looking up, climb out.
        pilot.WalkTo(0, 20, 0, 1, 20);
        if (FPSController::isSwimming) seen.push_back("swimming");
        pilot.WalkTo(0, 13.5f, 35, 0.8f, 30);
        if (!FPSController::isSwimming && Player()->position().y > 0.5f) seen.push_back("out of the pond");

        // The tunnel: crouch and go through.
        EXPECT_TRUE(pilot.WalkTo(-22, -15, 0, 0.6f, 40, true));
        pilot.Tap(KeyCode::C);
        app.Frames(30);
        if (pilot.WalkTo(-22, -28, 0, 0.6f, 20)) seen.push_back("through the tunnel");
        pilot.Tap(KeyCode::C);
        Log::Info("Walk done: " + std::to_string(seen.size()) + " sights");
        return seen;
    }
};

TEST_F(ScriptedPlayer, WalksTheRangeThroughItsInput) {
    const std::vector<std::string> seen = Walk();
    ASSERT_EQ(seen.size(), 6u) << ::testing::PrintToString(seen);
    EXPECT_EQ(seen[0], "engine lamp lit");
    EXPECT_EQ(seen[1], "on the tower");
    EXPECT_EQ(seen[2].rfind("hard landing", 0), 0u);
    EXPECT_EQ(seen[3], "swimming");
    EXPECT_EQ(seen[4], "out of the pond");
    EXPECT_EQ(seen[5], "through the tunnel");
    EXPECT_TRUE(app.log().Contains("Player enter water volume"));
    EXPECT_TRUE(app.log().Contains("Player exit water volume"));

    // Again from a fresh start: the same walk and the same log.
    const std::vector<std::string> first = app.log().texts();
    app.Restart(kit_test::Range());
    app.Frames(30);
    controller = FindFirst<FPSController>();
    stats = FindFirst<MossgateFPS::PlayerStats>();
    EXPECT_EQ(Walk(), seen);
    EXPECT_EQ(app.log().texts(), first);
}

}  // namespace
