// The mode screen and level select: each level finished, next or closed; a click on the next level
// opens it; the video unlock never lowers progress; CONTINUE plays the mode's next level; the mode
// tabs' progress; and the way back when the stored scene is missing.
#include <gtest/gtest.h>

#include <climits>

#include "engine/services/AdService.h"
#include "engine/store/Prefs.h"
#include "games/colourgate/menus/LevelManager.h"
#include "games/colourgate/save/PrefArrayCodec.h"
#include "tests/games/colourgate/menus/MenuTest.h"

using namespace colourgate_menus;
using testing_support::TestApp;

namespace {

// Levels 1 to `finished` of the cave mode open, the current level `current`, the cave mode chosen.
void CaveProgress(int finished, int current) {
    // The load comes first because the lines below use savedGame without a check. The loop opens
    // the levels one by one from 1 up to `finished`, so CaveProgress(4, 4) opens levels 1 to 4,
    // and with 0 it does not run and no level is opened.
    SaveLoad::LoadSavedGame(10, 5);
    for (int level = 1; level <= finished; ++level) SaveLoad::UnlockLevel("Cave", level);
    SaveLoad::SaveCurrentLevel("Cave", current);
    // The mode is set on the record in memory. Open loads a record only when savedGame is null, so
    // its own load cannot replace this choice before the scene starts.
    SaveLoad::savedGame->lastGameMode = GameMode::CaveMode;
}

// One row of the video unlock test: `activeLevel` is the level the video is for, `current` the
// progress before the call and `expectedCurrent` the progress after it. `opens` says whether the
// lock of `activeLevel` must go. `name` becomes part of the test's name, so it must be unique and
// made of letters and digits.
struct VideoCase {
    const char* name;
    int activeLevel;
    int current;
    int expectedCurrent;
    bool opens;
};

class VideoUnlock : public ::testing::TestWithParam<VideoCase> {};

}  // namespace

// With 4 levels finished the grid splits into three groups: 1 to 4 carry the check mark, 5 is
// playable and shows its number, and 6 to 100 are closed with the number hidden. The two presses
// at the end take the buttons on either side of that border.
TEST(LevelSelect, FinishedLevelsAreCheckedTheNextIsPlayableAndTheRestAreClosed) {
    TestApp app;
    CaveProgress(4, 4);
    Open(app, "OB_SelectGameLevel");
    LevelManager* levels = LevelManager::Instance();
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(TextOf("LevelTitle"), "CAVE");
    EXPECT_EQ(TextOf("LevelCount"), "4/100");
    // The size is asserted, not just expected, because the loop reads a hundred buttons by index
    // and must not run over a shorter list.
    ASSERT_EQ(levels->buttons().size(), 100u);
    for (int level = 1; level <= 100; ++level) {
        // Levels count from 1 and the button list from 0, so level 5 is at index 4.
        SceneObject* button = levels->buttons()[static_cast<std::size_t>(level - 1)].get();
        const auto* image = button->GetComponent<Image>();
        const bool interactable = button->GetComponent<Button>()->interactable;
        SCOPED_TRACE("level " + std::to_string(level));
        if (level <= 4) {
            EXPECT_EQ(image->sprite, levels->unlockSprite);
            EXPECT_TRUE(ChildOf(button, "Checked")->activeSelf());
            EXPECT_TRUE(interactable);
        } else if (level == 5) {
            EXPECT_EQ(image->sprite, levels->activeSprite);
            EXPECT_FALSE(ChildOf(button, "Checked")->activeSelf());
            EXPECT_EQ(ChildOf(button, "Text")->GetComponent<Text>()->text, "5");
            EXPECT_TRUE(interactable);
        } else {
            EXPECT_EQ(image->sprite, levels->lockSprite);
            EXPECT_FALSE(ChildOf(button, "Text")->activeSelf());
            EXPECT_FALSE(interactable);
        }
    }
    // Press reports false for a closed button. The frame after it gives a scene change the chance
    // to show before the scene is checked.
    EXPECT_FALSE(app.Press("LevelButton6"));
    app.Frames(1);
    EXPECT_TRUE(InScene("OB_SelectGameLevel")) << "a closed level does not open";
    ASSERT_TRUE(app.Press("LevelButton5"));
    ASSERT_TRUE(app.Until([] { return InScene("OB_GameCave"); }, 1.0f));
    // The stored active level is the number on the button, 5, and not its index in the list.
    EXPECT_EQ(SaveLoad::GetActiveLevel(), 5);
}

TEST(LevelSelect, BeforeAModeIsChosenTheTitleAsksForOneAndTheGridIsEmpty) {
    TestApp app;
    Open(app, "OB_SelectGameLevel");
    EXPECT_EQ(TextOf("LevelTitle"), "CHOOSE A MODE");
    EXPECT_TRUE(LevelManager::Instance()->buttons().empty());
    ASSERT_TRUE(app.Press("buttonContinue"));
    app.Frames(1);
    EXPECT_TRUE(InScene("OB_SelectGameLevel"));
    ASSERT_TRUE(app.Press("buttonReserved"));
    // Choosing a mode fills the grid some frames later, so the test polls for buttons. Instance is
    // tested first in the poll, so a moment without a manager counts as not ready yet.
    ASSERT_TRUE(app.Until(
        [] { return LevelManager::Instance() && !LevelManager::Instance()->buttons().empty(); }, 2.0f));
    EXPECT_EQ(TextOf("LevelTitle"), "RESERVED");
    // The stored scene is now the level select itself, yet the back button pressed below still has
    // to lead to the start menu and not to the same screen again.
    EXPECT_EQ(SaveLoad::GetLastScene(), "OB_SelectGameLevel");
    // The start menu reads the file again; the mode chosen is in it.
    ASSERT_TRUE(app.Press("buttonBack"));
    ASSERT_TRUE(app.Until([] { return InScene("OB_StartMenu"); }, 1.0f));
    app.Frames(2);
    ASSERT_TRUE(app.Press("buttonModes"));
    ASSERT_TRUE(app.Until([] { return InScene("OB_SelectGameLevel"); }, 2.0f));
    app.Frames(2);
    EXPECT_EQ(TextOf("LevelTitle"), "RESERVED");
}

// Each row starts with levels 1 to 10 open and progress 10. For level 11 the progress rises to 11
// and the lock at index 10 goes. For level 3 the higher value 10 stays, and for 0 and 101 nothing
// changes.
TEST_P(VideoUnlock, StoresTheHigherLevelAndOpensItOnlyWithinTheTable) {
    const VideoCase& c = GetParam();
    TestApp app;
    CaveProgress(c.current, c.current);
    // UnlockByVideoAds takes no argument; the stored active level tells it which level to open, so
    // it has to be set before the call.
    SaveLoad::SaveActiveLevel(c.activeLevel);
    Open(app, "OB_SelectGameLevel");
    // The capture starts after the scene is open, so warnings from loading it do not count towards
    // the number checked at the end.
    LogCapture capture;
    LevelManager::Instance()->UnlockByVideoAds();
    EXPECT_EQ(SaveLoad::GetCurrentLevel("Cave"), c.expectedCurrent);
    const auto locks = PrefArrayCodec::GetBoolArray("CaveLevelLocked");
    // A true entry means locked. The check begins above the old progress, as the set-up has
    // already opened the levels below, and it also proves that no neighbour of the active level
    // was opened by mistake.
    for (int level = c.current + 1; level <= 100; ++level) {
        const bool open = c.opens && level == c.activeLevel;
        EXPECT_EQ(locks[static_cast<std::size_t>(level - 1)], !open) << level;
    }
    if (c.opens) {
        // This reads a separate copy from the file, so an unlock made in memory alone would fail
        // the test.
        const auto stored = SaveLoad::LoadGameInfo("Orbshift");
        ASSERT_TRUE(stored.has_value());
        EXPECT_FALSE((*stored->caveLevels)[static_cast<std::size_t>(c.activeLevel - 1)].IsLocked());
        app.Frames(1);
        EXPECT_EQ(TextOf("LevelCount"), std::to_string(c.expectedCurrent) + "/100")
            << "the grid is shown again";
        EXPECT_EQ(LevelManager::Instance()->buttons().size(), 100u);
    }
    // A replayed level such as 3 is in the table and is passed over silently; just the numbers
    // outside 1 to 100 have to leave a warning.
    const bool outside = c.activeLevel < 1 || c.activeLevel > 100;
    EXPECT_EQ(capture.texts(LogLevel::Warning).size(), outside ? 1u : 0u);
}

// The values 0 and 101 lie directly outside the two ends of the table. The last argument names
// each test after its row, so a failure shows the case by name.
INSTANTIATE_TEST_SUITE_P(Levels, VideoUnlock,
                         ::testing::Values(VideoCase{"ReplayOfAnOldLevel", 3, 10, 10, false},
                                           VideoCase{"TheNextLevel", 11, 10, 11, true},
                                           VideoCase{"Zero", 0, 10, 10, false},
                                           VideoCase{"PastTheTable", 101, 10, 10, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LevelSelect, TheUnlockButtonOpensTheLevelOnlyOnceTheRewardedVideoIsWatched) {
    TestApp app;
    CaveProgress(2, 2);
    SaveLoad::SaveActiveLevel(3);
    Open(app, "OB_SelectGameLevel");
    app.Seconds(1);
    ASSERT_TRUE(app.Press("buttonUnlockLevel"));
    app.Frames(2);
    EXPECT_EQ(SaveLoad::GetCurrentLevel("Cave"), 2) << "nothing before the video is watched";
    // Closing the ad stands for the video watched to its end. The reward may arrive some frames
    // later, so the level is polled for up to three seconds.
    AdService::CloseAd();
    ASSERT_TRUE(app.Until([] { return SaveLoad::GetCurrentLevel("Cave") == 3; }, 3.0f));
    // Index 2 belongs to level 3. With `at`, an array that is too short throws instead of being
    // read past its end.
    EXPECT_FALSE(PrefArrayCodec::GetBoolArray("CaveLevelLocked").at(2));
    EXPECT_EQ(TextOf("CaveLevelText"), "3/100") << "the mode's tab follows";
}

// The level to play is the mode's own progress plus one: Split at 3 gives level 4, although 40 is
// stored as the active level.
TEST(LevelSelect, ContinuePlaysTheModesNextLevelAndNeverOnePastTheTable) {
    TestApp app;
    SaveLoad::LoadSavedGame(10, 5);
    SaveLoad::SaveCurrentLevel("Split", 3);
    SaveLoad::SaveActiveLevel(40);
    SaveLoad::savedGame->lastGameMode = GameMode::SplitMode;
    Open(app, "OB_SelectGameLevel");
    ASSERT_TRUE(app.Press("buttonContinue"));
    ASSERT_TRUE(app.Until([] { return InScene("OB_GameSplit"); }, 1.0f));
    EXPECT_EQ(SaveLoad::GetActiveLevel(), 4) << "not the level last played in another mode";

    // One more than INT_MAX does not fit into an int, so this progress checks the upper limit as
    // well as the overflow. The level opened must be 100, the last of the table.
    SaveLoad::SaveCurrentLevel("Challenge", INT_MAX);
    SaveLoad::savedGame->lastGameMode = GameMode::ChallengeMode;
    Open(app, "OB_SelectGameLevel");
    ASSERT_TRUE(app.Press("buttonContinue"));
    ASSERT_TRUE(app.Until([] { return InScene("OB_GameChallenge"); }, 1.0f));
    EXPECT_EQ(SaveLoad::GetActiveLevel(), 100);
}

TEST(LevelSelect, ALevelOutsideTheTableIsNotOpened) {
    TestApp app;
    CaveProgress(0, 0);
    (*SaveLoad::savedGame->caveLevels)[0].SetValue(500);
    // The 7 is a marker: if it is still stored at the end, none of the refused calls has written
    // an active level.
    SaveLoad::SaveActiveLevel(7);
    Open(app, "OB_SelectGameLevel");
    LogCapture capture;
    // Index 0 exists, but its entry was given the value 500 above, so the level it names is
    // outside the table. The indexes -1 and 100 miss the hundred entries on either side. Each call
    // must leave one warning.
    for (int index : {0, -1, 100}) LevelManager::Instance()->GotoLevelScene(index);
    app.Frames(1);
    EXPECT_TRUE(InScene("OB_SelectGameLevel"));
    EXPECT_EQ(SaveLoad::GetActiveLevel(), 7);
    EXPECT_EQ(capture.texts(LogLevel::Warning).size(), 3u);
}

TEST(ModeScreen, ShowsEachModesShareAndLevelsAndTheTotal) {
    TestApp app;
    SaveLoad::LoadSavedGame(10, 5);
    // Shrinking one mode to three levels and emptying another has to happen before the scene opens
    // and works out its labels. One of three is 33.3 percent, shown as 33%, and the empty mode
    // must show 0% without a division by zero.
    SaveLoad::savedGame->challengeLevels->resize(3);
    SaveLoad::savedGame->reservedLevels->clear();
    SaveLoad::SaveCurrentLevel("Challenge", 1);
    SaveLoad::SaveCurrentLevel("Cave", 37);
    SaveLoad::SaveCurrentLevel("ColorFly", 100);
    Open(app, "OB_SelectGameLevel");
    EXPECT_EQ(TextOf("ChallengePercentText"), "33%");
    EXPECT_EQ(TextOf("ChallengeLevelText"), "1/3");
    EXPECT_EQ(TextOf("ReservedPercentText"), "0%") << "a mode without levels";
    EXPECT_EQ(TextOf("ReservedLevelText"), "0/0");
    EXPECT_EQ(TextOf("CavePercentText"), "37%");
    EXPECT_EQ(TextOf("CaveLevelText"), "37/100");
    EXPECT_EQ(TextOf("FlyPercentText"), "100%");
    EXPECT_EQ(TextOf("SplitLevelText"), "0/100");
    // The finished levels add up to 1 + 37 + 100 = 138. The table sizes are 3 for Challenge, 0 for
    // Reserved and 100 for each of the three others, together 303.
    EXPECT_EQ(TextOf("StatText"), "TOTAL: 138/303");
}

TEST(LevelSelect, TheWayBackLoadsTheStoredSceneOrTheStartMenu) {
    for (const char* stored : {"", "OB_Nowhere", "OB_WheelPrize"}) {
        SCOPED_TRACE(stored);
        // The app is made inside the loop, so every stored scene is tried with an app of its own.
        TestApp app;
        SaveLoad::LoadSavedGame(10, 5);
        SaveLoad::SaveLastScene(stored);
        Open(app, "OB_SelectGameLevel");
        LogCapture capture;
        // The key stays down for one frame, so that the menu's update in that frame can see it.
        app.Key(KeyCode::Escape, true);
        app.Frames(1);
        app.Key(KeyCode::Escape, false);
        const std::string expected =
            std::string(stored) == "OB_WheelPrize" ? "OB_WheelPrize" : "OB_StartMenu";
        ASSERT_TRUE(app.Until([&] { return InScene(expected); }, 1.0f));
        // Falling back to the start menu must leave exactly one warning, while a stored scene that
        // loads must leave none.
        EXPECT_EQ(capture.texts(LogLevel::Warning).size(), expected == "OB_StartMenu" ? 1u : 0u);
    }
}
