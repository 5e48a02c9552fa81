// Level rounds of the colour-gate game finished as a player finishes them: the challenge, reserved
// and fly modes pay their bonus, move "ActiveLevel" on and open the level in the preferences and the
// save file; and a visit that starts in one mode keeps a pool bin for every other mode's sections.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "engine/store/Prefs.h"
#include "engine/ui/Ui.h"
#include "games/colourgate/actors/PlayerController.h"
#include "games/colourgate/course/SectionTemplates.h"
#include "games/colourgate/pool/TrashMan.h"
#include "games/colourgate/save/PrefArrayCodec.h"
#include "games/colourgate/save/SaveLoad.h"
#include "tests/games/colourgate/course/RoundTest.h"

using namespace colourgate_rounds;
using testing_support::TestApp;

namespace {

struct FinishCase {
    const char* scene;
    // The mode's name in its preference keys.
    const char* mode;
    int activeLevel;
    int maxLevel;
    float bonus;
    bool flyFinish;
};

std::string Padded(int level) {
    char text[8];
    std::snprintf(text, sizeof text, "%03d", level);
    return text;
}

class LevelFinish : public ::testing::TestWithParam<FinishCase> {};

}  // namespace

TEST_P(LevelFinish, PaysTheBonusMovesTheLevelOnAndOpensItInPrefsAndFile) {
    const FinishCase& c = GetParam();
    TestApp app;
    SaveLoad::LoadSavedGame();
    SaveLoad::SaveActiveLevel(c.activeLevel);
    OpenAndStart(app, c.scene);
    GameController* round = GameController::Instance();
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(round->maxLevel, c.maxLevel);
    EXPECT_EQ(round->gameLevel, c.activeLevel);
    const SectionTemplates& art = SectionTemplates::Get();
    const Template& finish = c.flyFinish ? art.finishWall.spawnObject : art.finishLine.spawnObject;
    Instantiate(finish, PlayerController::Instance()->transform()->position(), Quaternion::identity);

    ASSERT_TRUE(app.Until([&] { return round->gameState == GameState::OverFinished; }, 1.0f));
    ASSERT_TRUE(app.Until(GameOverShown, 1.0f));
    EXPECT_EQ(round->score, c.bonus);
    const int paid = static_cast<int>(std::ceil(c.bonus));
    EXPECT_EQ(Prefs::GetInt("Coin"), paid);
    EXPECT_EQ(SaveLoad::GetActiveLevel(), c.activeLevel + 1);
    EXPECT_EQ(SaveLoad::GetCurrentLevel(c.mode), c.activeLevel);
    const std::string locksKey = std::string(c.mode) + "LevelLocked";
    const auto locks = PrefArrayCodec::GetBoolArray(locksKey);
    ASSERT_GT(locks.size(), static_cast<std::size_t>(c.activeLevel));
    EXPECT_FALSE(locks[static_cast<std::size_t>(c.activeLevel - 1)]) << "the finished level is open";
    EXPECT_TRUE(locks[static_cast<std::size_t>(c.activeLevel)]) << "the one after it is not yet";
    EXPECT_EQ(LabelText("Panel/GameStateText"), "FINISHED");
    EXPECT_EQ(LabelText("Panel/LevelPanel/GameLevelText"), Padded(c.activeLevel));
    EXPECT_FALSE(SceneObject::Find("ButtonReplay"));
    EXPECT_NE(SceneObject::Find("ButtonPlayNext"), nullptr);

    // A fall after the finish is no death: nothing more is paid and no life is spent.
    app.Seconds(3);
    EXPECT_EQ(Prefs::GetInt("DieTimes"), 0);
    EXPECT_EQ(Prefs::GetInt("Coin"), paid);
    EXPECT_EQ(LabelText("Panel/GameStateText"), "FINISHED");

    // Progress survives a restart of the app.
    app.Restart();
    SaveLoad::LoadSavedGame();
    const GameInfo::Levels* table = SaveLoad::savedGame->LevelTable(c.mode);
    ASSERT_TRUE(table && *table);
    EXPECT_FALSE((**table)[static_cast<std::size_t>(c.activeLevel - 1)].IsLocked());
    EXPECT_TRUE((**table)[static_cast<std::size_t>(c.activeLevel)].IsLocked());
    EXPECT_EQ(SaveLoad::savedGame->coins, paid);
    EXPECT_EQ(SaveLoad::GetActiveLevel(), c.activeLevel + 1);
}

// Bonus = the mode's own bonus + "ActiveLevel" / 10; sections before the finish = the mode's base +
// "ActiveLevel" / 20.
INSTANTIATE_TEST_SUITE_P(Modes, LevelFinish,
                         ::testing::Values(FinishCase{"OB_GameChallenge", "Challenge", 12, 3, 1 + 1, false},
                                           FinishCase{"OB_GameReserved", "Reserved", 25, 4, 1 + 2, false},
                                           FinishCase{"OB_GameColorFly", "ColorFly", 7, 4, 2 + 0, true},
                                           FinishCase{"OB_GameColorFly", "ColorFly", 41, 6, 2 + 4, true}),
                         [](const auto& info) {
                             return std::string(info.param.mode) + "Level" +
                                    std::to_string(info.param.activeLevel);
                         });

TEST(LevelPool, AVisitStartedInTheEndlessRunStillPoolsTheOtherModesSections) {
    TestApp app;
    OpenAndStart(app, "OB_Game");
    OpenAndStart(app, "OB_GameSplit");
    const SectionTemplates& art = SectionTemplates::Get();
    for (const Spawn* entry :
         {&art.splitCenter, &art.splitSides, &art.flyWall, &art.flyObstacle, &art.finishWall})
        EXPECT_NE(TrashMan::recycleBinForTemplate(entry->spawnObject), nullptr) << entry->spawnObject.name();
    app.Seconds(4);
    for (const std::string& line : app.log().texts())
        EXPECT_EQ(line.find("no recycle bin setup"), std::string::npos) << line;
}
