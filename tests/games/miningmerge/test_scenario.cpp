// The game as a player meets it: from the hub card through the splash onto the board, buying,
// dragging and merging, home and back again, a restart that keeps the board, and a scripted drag.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/resources/Resources.h"
#include "engine/runner/Script.h"
#include "games/miningmerge/SoundManager.h"
#include "tests/games/miningmerge/MiningTestSupport.h"

using namespace digfuse_test;
using namespace engine;
using testing_support::TestApp;

namespace {

bool AtScene(int index) {
    // The build indexes used below are 1 for the hub, 8 for the splash and 9 for the game board.
    return Scenes::GetActiveScene().buildIndex == index;
}

TEST(Scenario, FromTheHubThroughTheSplashToBuyDragAndMergeThenHomeAndBack) {
    TestApp app(AtHub());
    app.Frames(3);
    ASSERT_TRUE(app.Press("buttonDigfuse"));
    ASSERT_TRUE(app.Until([] { return AtScene(8); }, 3));
    EXPECT_EQ(Scenes::GetActiveScene().name, "SplashDigfuseScene");
    app.Frames(2);
    ASSERT_TRUE(app.TapOn("PLAY"));
    ASSERT_TRUE(app.Until([] { return AtScene(9); }, 3));
    app.Frames(3);
    EXPECT_EQ(Scenes::GetActiveScene().name, "GameDigfuseScene");
    ASSERT_NE(Board(), nullptr);

    // Two buys with the buttons on screen: level-1 diggers into slots 0 and 1.
    ASSERT_TRUE(app.TapOn("btn_monster_"));
    ASSERT_TRUE(app.TapOn("btn_monster_"));
    // The two buys together take 136 from the 500 coins of a new player. They land in slots 0 and
    // 1 because these are the first free ones; slot 2 already holds the digger a first run starts
    // with.
    EXPECT_EQ(Prefs::GetInt("coin"), 364);
    EXPECT_EQ(Shown()[0], 1);
    EXPECT_EQ(Shown()[1], 1);
    // Merge slot 0 into slot 1, then move the level-2 digger onto a free slot.
    DragSlot(app, 0, 1);
    EXPECT_EQ(Shown()[1], 2);
    EXPECT_EQ(Shown()[0], 0);
    DragSlot(app, 1, 7);
    EXPECT_EQ(Shown()[7], 2);
    EXPECT_EQ(Shown()[1], 0);
    // Copied before leaving, so it can be compared with the board of the second visit; store and
    // screen have to agree at this point.
    const std::vector<int> board = Saved();
    EXPECT_EQ(board, Shown());

    // These handles are taken while the managers are alive. After the trip home they turn false if
    // the objects are gone, which the static instance pointers alone would not prove.
    Ref<Digfuse::GameManager> manager(Digfuse::GameManager::instance);
    Ref<Digfuse::SoundManager> sound(Digfuse::SoundManager::instance);
    ASSERT_TRUE(app.TapOn("buttonHomeMain"));
    ASSERT_TRUE(app.Until([] { return AtScene(1); }, 3));
    app.Frames(2);
    EXPECT_FALSE(manager);
    EXPECT_FALSE(sound);
    EXPECT_EQ(Digfuse::GameManager::instance, nullptr);
    EXPECT_EQ(Digfuse::SoundManager::instance, nullptr);
    EXPECT_EQ(Digfuse::UiManager::instance, nullptr);

    // A second visit meets new managers and the board as left.
    ASSERT_TRUE(app.Press("buttonDigfuse"));
    ASSERT_TRUE(app.Until([] { return AtScene(8); }, 3));
    app.Frames(2);
    ASSERT_TRUE(app.Press("PLAY"));
    ASSERT_TRUE(app.Until([] { return AtScene(9); }, 3));
    app.Frames(3);
    ASSERT_NE(Digfuse::GameManager::instance, nullptr);
    EXPECT_EQ(Shown(), board);
    // Changing the board in the second visit makes the restart check meaningful: it has to find
    // this state, not the one of the first visit.
    DragSlot(app, 7, 8);
    EXPECT_EQ(Shown()[8], 2);

    // A restart finds the board as left.
    const std::vector<int> left = Saved();
    app.Restart(AtHub());
    OpenBoard(app);
    EXPECT_EQ(Shown(), left);
    EXPECT_EQ(Prefs::GetInt("coin"), 364);
}

TEST(Scenario, TheDeveloperKeysDoNothingByDefault) {
    TestApp app(AtHub());
    OpenBoard(app);
    for (KeyCode key : {KeyCode::U, KeyCode::R, KeyCode::M, KeyCode::N}) {
        // The key is held for one frame and then released, so a handler that looks for a press has
        // a frame in which to see it.
        app.Key(key, true);
        app.Frames(1);
        app.Key(key, false);
        app.Frames(2);
    }
    EXPECT_EQ(Prefs::GetInt("coin"), 500);
    EXPECT_EQ(Prefs::GetInt("level_general"), 0);
    EXPECT_EQ(Prefs::GetInt("count_warrior"), 1);
    // The marker still being stored shows that no key emptied the saved values. The log check
    // below matches part of a line, so any message containing 15 would fail it.
    EXPECT_TRUE(Prefs::HasKey("firsttime_genaral"));
    EXPECT_FALSE(app.log().Contains("15"));
}

TEST(Scenario, TheDeveloperKeysActWhenTheSettingTurnsThemOn) {
    // Declared before the app, so the folder is removed only after the app has shut down. Working
    // on a copy leaves the real resources unchanged.
    testing_support::TempFolder resources;
    std::filesystem::copy(Resources::Root(), resources.path(), std::filesystem::copy_options::recursive);
    // This has to follow the copy, which would otherwise bring its own settings file. The unnamed
    // stream closes at the end of the statement, so the text is on disk before the app starts.
    std::ofstream(resources.path() / "app_settings.json")
        << R"({"privacyPolicyUrl": "https://gamehub.invalid/privacy", "developerKeys": true})";
    TestApp::Settings settings = AtHub();
    settings.options.resources = resources.path().string();
    TestApp app(settings);
    OpenBoard(app);
    app.Key(KeyCode::U, true);
    app.Frames(1);
    app.Key(KeyCode::U, false);
    app.Frames(3);
    EXPECT_EQ(Prefs::GetInt("coin"), 50000);
    app.Key(KeyCode::N, true);
    app.Frames(1);
    app.Key(KeyCode::N, false);
    app.Frames(3);
    EXPECT_EQ(Prefs::GetInt("level_general"), 10);
    // The label counts from 1, so a stored level of 10 reads LEVEL11.
    EXPECT_EQ(app.Find("level_nbr_txt")->GetComponent<Text>()->text, "LEVEL11");
}

TEST(Scenario, AScriptDragLineBecomesAPressMovesAndARelease) {
    const ParsedScript script = ParseScript(R"({"at":1,"drag":[[10,20],[110,220]],"seconds":0.5})");
    ASSERT_TRUE(script.errors.empty());
    // Half a second at 60 steps a second is 30 moves; the press and the release make 32. Index 15
    // is the fifteenth move, halfway along, so x is 10 + 100 * 15 / 30 = 60.
    ASSERT_EQ(script.actions.size(), 32u);
    EXPECT_FALSE(script.actions.front().move);
    EXPECT_TRUE(script.actions.front().down);
    EXPECT_EQ(script.actions.front().position, Vector2(10, 20));
    EXPECT_TRUE(script.actions[15].move);
    EXPECT_NEAR(script.actions[15].position.x, 60.0f, 0.01f);
    EXPECT_FALSE(script.actions.back().down);
    EXPECT_FALSE(script.actions.back().move);
    EXPECT_EQ(script.actions.back().position, Vector2(110, 220));
    // In order: a single point, a coordinate that is no number, a duration of zero and a missing
    // start time. Each is reported once, with no follow-up errors.
    for (const char* bad : {R"({"at":1,"drag":[[10,20]]})", R"({"at":1,"drag":[[10,20],[1,"x"]]})",
                            R"({"at":1,"drag":[[10,20],[1,2]],"seconds":0})", R"({"drag":[[10,20],[1,2]]})"})
        EXPECT_EQ(ParseScript(bad).errors.size(), 1u) << bad;
}

TEST(Scenario, AScriptedDragMergesOnTheBoard) {
    TestApp app(AtHub());
    OpenBoard(app, [] { SaveBoard({0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}); });
    // Slot positions are read after the board is open and written into the script as numbers, so
    // the drag doesn't depend on a fixed screen layout.
    const Vector2 a = SlotOnScreen(2);
    const Vector2 b = SlotOnScreen(3);
    char line[160];
    std::snprintf(line, sizeof line, R"({"at":0,"drag":[[%.1f,%.1f],[%.1f,%.1f]],"seconds":0.3})", a.x, a.y,
                  b.x, b.y);
    ScriptPlayer player(ParseScript(line).actions);
    // Input is fed before the frame that should see it. The drag ends at 0.3 seconds, around frame
    // 18, and the remaining frames let the drop and the merge finish.
    for (int i = 0; i < 40; ++i) {
        player.Feed(static_cast<double>(i) / 60.0);
        app.Frames(1);
    }
    EXPECT_EQ(Shown()[3], 2);
    EXPECT_EQ(Shown()[2], 0);
}

}  // namespace
