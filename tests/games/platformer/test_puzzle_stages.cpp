// The puzzle stages played through by a keys-only scripted player, as placed in the game's scene.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "games/platformer/TandemtrekScene.h"
#include "games/platformer/hearts/PlayerHeart.h"
#include "games/platformer/stage/TandemtrekStages.h"
#include "tests/games/platformer/PlatformerTestSupport.h"
#include "tests/games/platformer/StagePilot.h"

using namespace engine;
using namespace Tandemtrek;
using testing_support::TestApp;

namespace {

struct PuzzleStage {
    const char* name;
    Template (*stage)();
    bool (tandemtrek_test::StagePilot::*clear)();
};

void PrintTo(const PuzzleStage& stage, std::ostream* out) {
    *out << "stage " << stage.name;
}

class PuzzleStages : public testing::TestWithParam<PuzzleStage> {};

// The whole game with the stage placed in the scene, as a stage being worked on is played; no beam,
// spike, button or gap costs a heart on the way.
TEST_P(PuzzleStages, TheScriptedPlayerClearsIt) {
    const PuzzleStage& c = GetParam();
    TestApp app(tandemtrek_test::Fixture([stage = c.stage] {
        BuildTandemtrekGame(TandemtrekStages());
        Instantiate(stage())->tag = "Stage";
    }));
    app.Frames(3);
    tandemtrek_test::StagePilot pilot;
    EXPECT_TRUE((pilot.*c.clear)());
    EXPECT_EQ(app.log().Count("Stage ended: Passed"), 1);
    ASSERT_NE(PlayerHeart::Instance(), nullptr);
    EXPECT_EQ(PlayerHeart::Instance()->life, PlayerHeart::kMaxLife);
}

INSTANTIATE_TEST_SUITE_P(
    Stages, PuzzleStages,
    testing::Values(PuzzleStage{"Two", Stage2Template, &tandemtrek_test::StagePilot::ClearStage2},
                    PuzzleStage{"Three", Stage3Template, &tandemtrek_test::StagePilot::ClearStage3},
                    PuzzleStage{"Four", Stage4Template, &tandemtrek_test::StagePilot::ClearStage4},
                    PuzzleStage{"Five", Stage5Template, &tandemtrek_test::StagePilot::ClearStage5}),
    [](const testing::TestParamInfo<PuzzleStage>& info) { return std::string(info.param.name); });

}  // namespace
