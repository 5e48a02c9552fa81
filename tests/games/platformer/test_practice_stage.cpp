// The practice stage as a player meets it: from the hub into the stage, the scripted player
// clearing it with keys only, hearts lost on the spikes, and the ways out.
#include <gtest/gtest.h>

#include <fstream>

#include "app/NumScene.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "games/platformer/characters/Player.h"
#include "games/platformer/characters/PlayersManager.h"
#include "games/platformer/flow/StageManager.h"
#include "games/platformer/hearts/PlayerHeart.h"
#include "games/platformer/stage/DoorController.h"
#include "games/platformer/stage/KeyController.h"
#include "tests/games/platformer/PlatformerTestSupport.h"
#include "tests/games/platformer/TandemtrekPilot.h"
#include "tests/support/TestApp.h"

using namespace engine;
using namespace Tandemtrek;
using tandemtrek_test::Pilot;
using testing_support::TempFolder;
using testing_support::TestApp;

namespace {

using tandemtrek_test::AtStage;

// Plays the practice stage inside a running app and checks what a player would notice: the stage
// ending, the hearts, the clock and the scene they land in. Four of the tests build an app, run
// three frames so that the scene's objects exist, act through Pilot, key events or direct heart
// changes, and read the result from the singletons and the log. The last one feeds a key script to
// two separate apps through PlayScript and compares their logs. Keys need frames to take effect,
// so frames are run between a key and its check.
TEST(PracticeStage, TheScriptedPlayerClearsItWithKeysOnlyAndTheStageStartsAgain) {
    TestApp app(AtStage());
    app.Frames(3);
    ASSERT_NE(Pilot::Manager(), nullptr);
    // The Ref turns false once its object is destroyed, so holding the first manager lets the end
    // of the test tell a rebuilt stage from one that merely carried on.
    const Ref<PlayersManager> firstRun(Pilot::Manager());
    Pilot pilot(app);
    ASSERT_TRUE(pilot.WalkRightTo(0, 12.0f)) << Pilot::Position(0).x;
    pilot.Tap(KeyCode::Tab);
    ASSERT_EQ(Pilot::Manager()->currentPlayer, 1);
    ASSERT_TRUE(pilot.WalkRightTo(1, 9.6f)) << Pilot::Position(1).x;
    ASSERT_TRUE(pilot.ClimbOnto(1, 0)) << Pilot::Position(1).x << "," << Pilot::Position(1).y;
    EXPECT_FALSE(FindFirst<KeyController>()->canBeTaken);
    ASSERT_TRUE(pilot.GoThroughDoor(1)) << Pilot::Position(1).x << "," << Pilot::Position(1).y;
    EXPECT_TRUE(FindFirst<DoorController>()->isOpen);
    app.Frames(2);
    // Going through the door hands control back to character 0 without a second Tab, and one
    // character through is not enough to end the stage.
    ASSERT_EQ(Pilot::Manager()->currentPlayer, 0);
    ASSERT_FALSE(app.log().Contains("Stage ended"));
    ASSERT_TRUE(pilot.GoThroughDoor(0)) << Pilot::Position(0).x << "," << Pilot::Position(0).y;
    app.Frames(2);
    // Counting instead of searching also catches a stage that ends twice.
    EXPECT_EQ(app.log().Count("Stage ended: Passed"), 1);
    // The stage played on its own starts again from the top.
    EXPECT_FALSE(firstRun);
    ASSERT_NE(Pilot::Manager(), nullptr);
    EXPECT_EQ(Pilot::Manager()->players.size(), 2u);
    EXPECT_EQ(Pilot::Manager()->currentPlayer, 0);
    EXPECT_EQ(PlayerHeart::Instance()->life, 3);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST(PracticeStage, FromTheHubIntoTheLandscapeStageAndHomeWithEscape) {
    // Default settings give the whole app, opened on the hub by its scene number. The fixed clock
    // keeps the run independent of the day it is started on.
    TestApp::Settings settings;
    settings.options.scene = std::to_string(static_cast<int>(NumScene::MainScene));
    settings.options.now = "2027-03-01T10:00:00Z";
    TestApp app(settings);
    app.Frames(3);
    ASSERT_TRUE(app.Press("buttonTandemtrek"));
    ASSERT_TRUE(app.Until([] { return Scenes::GetActiveScene().buildIndex == 7; }, 3));
    app.Frames(3);
    EXPECT_EQ(Scenes::GetActiveScene().name, "TandemtrekMainScene");
    EXPECT_EQ(Screen::width(), 640);
    EXPECT_EQ(Screen::height(), 360);
    ASSERT_NE(Pilot::Manager(), nullptr);
    EXPECT_EQ(Pilot::Manager()->players.size(), 2u);
    ASSERT_NE(StageManager::Instance(), nullptr);
    EXPECT_FALSE(StageManager::Instance()->isDebug);
    EXPECT_EQ(StageManager::Instance()->CurrentStageIndex, 0) << "the game opens on the lobby";
    // LoadStage logs this text for an index outside the list, so its absence shows that the lobby
    // came from a valid index.
    EXPECT_FALSE(app.log().Contains("Can not load stage"));
    app.Key(KeyCode::Escape, true);
    app.Frames(2);
    app.Key(KeyCode::Escape, false);
    ASSERT_TRUE(app.Until([] { return Scenes::GetActiveScene().buildIndex == 1; }, 2));
    app.Frames(3);
    EXPECT_EQ(Screen::width(), 360) << "the hub turns the screen back";
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST(PracticeStage, HomeFromTheOutOfHeartsPopupRunsTheGameAgain) {
    TestApp app(AtStage());
    app.Frames(3);
    // Three hearts less two leaves one, and TakeDamage takes that one. The clock stops inside that
    // call, as no frame runs before the check.
    PlayerHeart::Instance()->ModifyHeart(-2);
    PlayerHeart::Instance()->TakeDamage(1);
    ASSERT_EQ(Time::timeScale(), 0.0f);
    app.Frames(2);
    ASSERT_TRUE(app.TapOn("homeMainButton"));
    ASSERT_TRUE(app.Until([] { return Scenes::GetActiveScene().buildIndex == 1; }, 2));
    // The popup stopped the clock, and the hub would stand still if leaving the stage did not
    // start it again.
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST(PracticeStage, PauseRestartsTheStageEvenFromAStoppedGame) {
    TestApp app(AtStage());
    app.Frames(3);
    const Ref<PlayersManager> first(Pilot::Manager());
    PlayerHeart::Instance()->ModifyHeart(-2);
    PlayerHeart::Instance()->TakeDamage(1);
    // The key stays down over two frames to prove that the restart waits for the release.
    app.Key(KeyCode::P, true);
    app.Frames(2);
    EXPECT_TRUE(first) << "a key held down does nothing yet";
    app.Key(KeyCode::P, false);
    app.Frames(3);
    EXPECT_FALSE(first);
    ASSERT_NE(Pilot::Manager(), nullptr);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // The fixture starts with three hearts, so a zero here can only have come through the reload
    // from the saved file.
    EXPECT_EQ(PlayerHeart::Instance()->life, 0) << "the hearts file keeps the hearts over a reload";
    EXPECT_EQ(Scenes::GetActiveScene().buildIndex, tandemtrek_test::kPlacedStageScene);
}

// Runs the script in a new app with an empty data folder and a fixed seed, so nothing saved by one
// run can change the next. The folder is declared before the app and therefore outlives it.
std::vector<std::string> PlayScript(const std::filesystem::path& script) {
    TempFolder data;
    TestApp::Settings settings = AtStage();
    settings.dataDir = data.path();
    settings.options.seed = 99;
    settings.options.script = script.string();
    TestApp app(settings);
    // The script's last event is at 12.2583, which leaves about 1.7 seconds for the stage to end
    // and start again.
    app.Seconds(14);
    // The first run's missing hearts file names its own data folder.
    auto texts = app.log().texts();
    // The folder differs from run to run, so this line would make two otherwise equal logs differ.
    std::erase_if(texts, [](const std::string& text) { return text.starts_with("Save file not found in "); });
    return texts;
}

TEST(PracticeStage, AKeysOnlyScriptClearsItTheSameWayTwice) {
    TempFolder folder;
    const auto script = folder.path() / "clear.jsonl";
    {
        // The inner block closes the stream, so the whole script is on disk before PlayScript
        // opens it.
        std::ofstream out(script);
        // Events are in time order and each key pressed is released again. One Tab is enough,
        // because the door returns control to the first character.
        out << "{\"at\":0.0583,\"key\":\"RightArrow\",\"down\":true}\n"
               "{\"at\":0.7083,\"key\":\"Space\",\"down\":true}\n"
               "{\"at\":0.7583,\"key\":\"Space\",\"down\":false}\n"
               "{\"at\":2.5750,\"key\":\"RightArrow\",\"down\":false}\n"
               "{\"at\":2.6250,\"key\":\"Tab\",\"down\":true}\n"
               "{\"at\":2.6583,\"key\":\"Tab\",\"down\":false}\n"
               "{\"at\":2.6916,\"key\":\"RightArrow\",\"down\":true}\n"
               "{\"at\":2.7416,\"key\":\"Space\",\"down\":true}\n"
               "{\"at\":2.7750,\"key\":\"Space\",\"down\":false}\n"
               "{\"at\":4.0916,\"key\":\"RightArrow\",\"down\":false}\n"
               "{\"at\":4.1416,\"key\":\"RightArrow\",\"down\":true}\n"
               "{\"at\":4.2916,\"key\":\"Space\",\"down\":true}\n"
               "{\"at\":4.3416,\"key\":\"Space\",\"down\":false}\n"
               "{\"at\":4.6083,\"key\":\"RightArrow\",\"down\":false}\n"
               "{\"at\":5.0750,\"key\":\"Space\",\"down\":true}\n"
               "{\"at\":5.0750,\"key\":\"RightArrow\",\"down\":true}\n"
               "{\"at\":5.2750,\"key\":\"Space\",\"down\":false}\n"
               "{\"at\":5.6583,\"key\":\"RightArrow\",\"down\":false}\n"
               "{\"at\":5.7083,\"key\":\"RightArrow\",\"down\":true}\n"
               "{\"at\":6.6750,\"key\":\"Space\",\"down\":true}\n"
               "{\"at\":6.7083,\"key\":\"Space\",\"down\":false}\n"
               "{\"at\":8.5750,\"key\":\"RightArrow\",\"down\":false}\n"
               "{\"at\":9.0750,\"key\":\"RightArrow\",\"down\":true}\n"
               "{\"at\":10.3583,\"key\":\"Space\",\"down\":true}\n"
               "{\"at\":10.3916,\"key\":\"Space\",\"down\":false}\n"
               "{\"at\":12.2583,\"key\":\"RightArrow\",\"down\":false}\n";
    }
    const auto first = PlayScript(script);
    const auto second = PlayScript(script);
    // Equality alone would also hold for two runs that failed in the same way, so one of them must
    // be shown to pass.
    EXPECT_EQ(std::count(first.begin(), first.end(), "Stage ended: Passed"), 1);
    EXPECT_EQ(first, second);
}

}  // namespace
