// The puzzle stages played through by a keys-only scripted player, as placed in the game's scene.
#include <gtest/gtest.h>

#include "games/platformer/TandemtrekScene.h"
#include "games/platformer/hearts/PlayerHeart.h"
#include "games/platformer/stage/TandemtrekStages.h"
#include "tests/games/platformer/PlatformerTestSupport.h"
#include "tests/games/platformer/StagePilot.h"

using namespace engine;
using namespace Tandemtrek;
using testing_support::TestApp;

namespace {

// The whole game with `stage` placed in the scene, as a stage being worked on is played.
TestApp::Settings Stage(std::function<Template()> stage) {
    return tandemtrek_test::Fixture([stage] {
        BuildTandemtrekGame(TandemtrekStages());
        Instantiate(stage())->tag = "Stage";
    });
}

TEST(PuzzleStages, TheScriptedPlayerClearsStageFive) {
    TestApp app(Stage(Stage5Template));
    app.Frames(3);
    tandemtrek_test::StagePilot pilot;
    EXPECT_TRUE(pilot.ClearStage5());
    EXPECT_EQ(app.log().Count("Stage ended: Passed"), 1);
    ASSERT_NE(PlayerHeart::Instance(), nullptr);
    EXPECT_EQ(PlayerHeart::Instance()->life, PlayerHeart::kMaxLife) << "no beam, button or gap cost a heart";
}

TEST(PuzzleStages, TheScriptedPlayerClearsStageTwo) {
    TestApp app(Stage(Stage2Template));
    app.Frames(3);
    tandemtrek_test::StagePilot pilot;
    EXPECT_TRUE(pilot.ClearStage2());
    EXPECT_EQ(app.log().Count("Stage ended: Passed"), 1);
    EXPECT_EQ(PlayerHeart::Instance()->life, PlayerHeart::kMaxLife);
}

TEST(PuzzleStages, TheScriptedPlayerClearsStageFour) {
    TestApp app(Stage(Stage4Template));
    app.Frames(3);
    tandemtrek_test::StagePilot pilot;
    EXPECT_TRUE(pilot.ClearStage4());
    EXPECT_EQ(app.log().Count("Stage ended: Passed"), 1);
    EXPECT_EQ(PlayerHeart::Instance()->life, PlayerHeart::kMaxLife) << "no spike touched";
}

TEST(PuzzleStages, TheScriptedPlayerClearsStageThree) {
    TestApp app(Stage(Stage3Template));
    app.Frames(3);
    tandemtrek_test::StagePilot pilot;
    EXPECT_TRUE(pilot.ClearStage3());
    EXPECT_EQ(app.log().Count("Stage ended: Passed"), 1);
    EXPECT_EQ(PlayerHeart::Instance()->life, PlayerHeart::kMaxLife);
}

}  // namespace
