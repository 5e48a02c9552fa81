// The colour-gate menus: the lives refill when a period is over, the share for lives, pausing, and
// the way from a play scene through the start menu back to the hub.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Ui.h"
#include "games/colourgate/menus/GUIManager.h"
#include "games/colourgate/menus/PauseScript.h"
#include "games/colourgate/menus/StartManager.h"
#include "games/colourgate/pool/TrashMan.h"
#include "games/colourgate/save/SaveLoad.h"
#include "games/colourgate/services/GPServices.h"
#include "games/colourgate/services/ServiceManager.h"
#include "tests/support/TestApp.h"

using namespace engine;
using namespace Lumora::Modules::Orbshift;
using testing_support::TestApp;

namespace {

// TestApp takes its settings in the constructor, so the clock is fixed before any menu code can
// ask for the time.
TestApp::Settings At(const char* now) {
    TestApp::Settings settings;
    settings.options.now = now;
    return settings;
}

// A start manager as a menu holds it, with lives on and a period of `days`.
StartManager* MakeStartManager(int days) {
    // The scope covers the creation and all the settings below and ends on return. The caller then
    // runs frames before it looks at the lives.
    BuildScope scope;
    auto* start = SceneObject::Create("StartManager")->AddComponent<StartManager>();
    start->isSetLivesEngine = true;
    start->daysInLives = days;
    start->livesInNMode = 10;
    start->livesInLMode = 5;
    return start;
}

// One bonus value goes to both kinds of lives. The record is saved as well as changed in memory,
// so a manager that loads the file finds the same numbers.
void SpendLives(int normal, int level, int bonus) {
    SaveLoad::LoadSavedGame(10, 5);
    SaveLoad::savedGame->normalLives = normal;
    SaveLoad::savedGame->levelLives = level;
    SaveLoad::savedGame->bonusNormalLives = bonus;
    SaveLoad::savedGame->bonusLevelLives = bonus;
    SaveLoad::SaveGame();
}

// One row of the refill test: when the lives ran out, the time the app starts with, the period in
// days, and whether the lives must be back. Both times must parse, because the result of the
// parser is used without a check.
struct RefillCase {
    const char* lastGameOver;
    const char* now;
    int days;
    bool refilled;
};

class LivesRefill : public ::testing::TestWithParam<RefillCase> {};

}  // namespace

TEST_P(LivesRefill, LivesComeBackOnlyOnceThePeriodIsOver) {
    const RefillCase& c = GetParam();
    TestApp app(At(c.now));
    SpendLives(0, 1, 2);
    // The date has to be stored before the start manager is made, since the manager compares it
    // with the clock when it starts.
    SaveLoad::SaveLimitedLivesDate(*Clock::ParseIso8601(c.lastGameOver));
    MakeStartManager(c.days);
    app.Frames(2);
    // A refill gives the full number plus the bonus: 10 + 2 = 12 and 5 + 2 = 7. The one level life
    // left over is not added on top, or the result would be 8. Without a refill the values stay at
    // 0 and 1.
    EXPECT_EQ(SaveLoad::savedGame->normalLives, c.refilled ? 12 : 0);
    EXPECT_EQ(SaveLoad::savedGame->levelLives, c.refilled ? 7 : 1);
}

// The rows agree with counting calendar days, not hours: the refill comes when the dates differ by
// more than `days`. With 0 days, 18:00 to 00:30 is enough after six and a half hours, as midnight
// has passed. With 1 day, noon on the next day is too early, and one minute past the second
// midnight is enough.
INSTANTIATE_TEST_SUITE_P(Days, LivesRefill,
                         ::testing::Values(RefillCase{"2025-03-03T18:00:00Z", "2025-03-03T23:00:00Z", 0, false},
                                           RefillCase{"2025-03-03T18:00:00Z", "2025-03-04T00:30:00Z", 0, true},
                                           RefillCase{"2025-03-03T18:00:00Z", "2025-03-04T12:00:00Z", 1, false},
                                           RefillCase{"2025-03-03T18:00:00Z", "2025-03-05T00:01:00Z", 1, true}));

TEST(StartMenu, SharingForLivesAddsOneOfEachSavesThemAndSharesAScreenshot) {
    // The recorder keeps each intent instead of sending it, so the test can count the shares and
    // look at their contents.
    struct Recorder : IShareService {
        std::vector<ShareIntent> shares;
        void share(const ShareIntent& intent) override { shares.push_back(intent); }
    };
    TestApp app;
    auto recorder = std::make_shared<Recorder>();
    GPServices::Instance().SetShareService(recorder);
    ASSERT_TRUE(Scenes::LoadSceneNow("OB_StartMenu"));
    app.Frames(2);
    // The lives are read after the menu has started, because its start can load the record again
    // or refill it.
    const int lives = SaveLoad::savedGame->normalLives;
    auto* gui = FindFirst<GUIManager>();
    ASSERT_NE(gui, nullptr);
    gui->OpenShareUIForLives();
    // A second press while the share runs adds nothing.
    gui->OpenShareUIForLives();
    // The button is blocked from the press until the share is done. The two frames below let the
    // share finish, and then the button must work again.
    EXPECT_FALSE(gui->buttonShare->interactable);
    app.Frames(2);
    EXPECT_TRUE(gui->buttonShare->interactable);
    EXPECT_EQ(SaveLoad::savedGame->normalLives, lives + 1);
    EXPECT_EQ(SaveLoad::savedGame->bonusLevelLives, 1);
    // Two calls but one share: the second came while the first was running. The size is asserted
    // because the next line reads the first entry.
    ASSERT_EQ(recorder->shares.size(), 1u);
    const ShareIntent& intent = recorder->shares[0];
    EXPECT_EQ(intent.type, "image/png");
    EXPECT_EQ(intent.subject, "Prismhop");
    ASSERT_TRUE(intent.stream.has_value());
    // The stream is a file URL, and cutting off its prefix leaves a path the file system can
    // check.
    const std::string path = intent.stream->substr(std::string("file://").size());
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
    EXPECT_EQ(std::filesystem::path(path).extension(), ".png");
    // The lives are in the file before the menu reads it again.
    SaveLoad::LoadSavedGame(10, 5);
    EXPECT_EQ(SaveLoad::savedGame->normalLives, lives + 1);
    // GPServices is reached through one shared instance, so the recorder is taken out again or
    // later tests would share into it.
    GPServices::Instance().SetShareService(nullptr);
}

// Both ways of gaining lives have to stop at the largest int instead of overflowing into negative
// numbers. With 5 as the base, as in MakeStartManager, the level refill would be 5 + (kTop - 3),
// two past the top, so kTop is expected.
TEST(StartMenu, LivesAtTheTopOfTheIntRangeStayThereOnARefillAndAShare) {
    constexpr int kTop = std::numeric_limits<int>::max();
    TestApp app(At("2025-03-10T12:00:00Z"));
    SaveLoad::LoadSavedGame(10, 5);
    // This reference serves for the set-up only. The start menu reads the file again, so the
    // checks after it go through savedGame anew.
    GameInfo& stored = *SaveLoad::savedGame;
    stored.normalLives = kTop;
    stored.levelLives = kTop - 1;
    stored.bonusNormalLives = kTop;
    stored.bonusLevelLives = kTop - 3;
    SaveLoad::SaveGame();
    // The lives period ended long ago, so the menu refills on its start.
    SaveLoad::SaveLimitedLivesDate(*Clock::ParseIso8601("2025-01-01T12:00:00Z"));
    ASSERT_TRUE(Scenes::LoadSceneNow("OB_StartMenu"));
    app.Frames(2);
    EXPECT_EQ(SaveLoad::savedGame->normalLives, kTop);
    EXPECT_EQ(SaveLoad::savedGame->levelLives, kTop);

    auto* gui = FindFirst<GUIManager>();
    ASSERT_NE(gui, nullptr);
    gui->OpenShareUIForLives();
    app.Frames(2);
    const GameInfo& shared = *SaveLoad::savedGame;
    for (const int counter : {shared.normalLives, shared.levelLives, shared.bonusNormalLives})
        EXPECT_EQ(counter, kTop);
    // The one counter with room left: kTop - 3 plus one is kTop - 2. It proves that the share did
    // count and that the others stayed put because of the limit.
    EXPECT_EQ(shared.bonusLevelLives, kTop - 2);
}

TEST(StartMenu, ADamagedSaveFileKeepsTheUnlocksThePreferencesHoldAndEveryBrokenCopy) {
    TestApp app;
    ASSERT_TRUE(Scenes::LoadSceneNow("OB_StartMenu"));
    app.Frames(2);
    // These calls write the unlocks to the preferences too, which is the source the menu has to
    // fall back on once the file cannot be read.
    SaveLoad::UnlockCharacter("4");
    SaveLoad::UnlockLevel("Challenge", 2);
    SaveLoad::UnlockLevel("Cave", 7);
    SaveLoad::SaveCurrentLevel("Challenge", 1);
    const auto savePath = app.dataDir() / "Orbshift.sav";
    // The app is restarted first, so the record in memory is gone before the file is overwritten.
    // The stream is a temporary that closes at the end of its statement, so the bytes are on disk
    // when the menu loads them.
    auto damage = [&](const char* bytes) {
        app.Restart();
        std::ofstream(savePath, std::ios::binary | std::ios::trunc) << bytes;
        ASSERT_TRUE(Scenes::LoadSceneNow("OB_StartMenu"));
        app.Frames(2);
    };
    damage("not a save");
    // A second damaged file with other contents shows that its copy does not replace the first
    // one.
    damage("still not a save");

    EXPECT_TRUE(SaveLoad::CheckIsCharacterUnlocked("4"));
    const GameInfo& record = *SaveLoad::savedGame;
    // Ids and levels count from 1 and the lists from 0: character "4" is at index 3, Challenge
    // level 2 at index 1 and Cave level 7 at index 6. The neighbours that were never unlocked must
    // still be locked.
    EXPECT_TRUE((*record.charInfos)[3].isUnlocked);
    EXPECT_FALSE((*record.charInfos)[4].isUnlocked);
    EXPECT_FALSE((*record.challengeLevels)[1].IsLocked());
    EXPECT_TRUE((*record.challengeLevels)[2].IsLocked());
    EXPECT_FALSE((*record.caveLevels)[6].IsLocked());
    EXPECT_EQ(SaveLoad::GetCurrentLevel("Challenge"), 1);
    EXPECT_TRUE(app.log().Contains("SaveLoad: characters taken over from the preferences"));

    // The fresh record is on disk, and both damaged files are kept under names of their own.
    app.Restart();
    SaveLoad::LoadSavedGame(10, 5);
    EXPECT_FALSE((*SaveLoad::savedGame->caveLevels)[6].IsLocked());
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(app.dataDir())) {
        const std::string name = entry.path().filename().string();
        // Searching backwards from position 0 matches at the start of the name alone, so this is a
        // prefix test. It leaves out the new Orbshift.sav and other files in the folder.
        if (name.rfind("Orbshift.sav.broken-", 0) == 0) {
            std::ifstream in(entry.path());
            kept.emplace_back((std::stringstream() << in.rdbuf()).str());
        }
    }
    // A directory is listed in no fixed order, so the contents are sorted before they are
    // compared.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"not a save", "still not a save"}));
}

TEST(StartMenu, TheWayHomeDestroysThePoolAndTheServiceManagerAndLoadsTheHub) {
    TestApp app;
    ASSERT_TRUE(Scenes::LoadSceneNow("OB_StartMenu"));
    app.Frames(2);
    EXPECT_NE(ServiceManager::instance(), nullptr);
    ASSERT_TRUE(app.Press("buttonPlay"));
    ASSERT_TRUE(app.Until([] { return Scenes::GetActiveScene().name == "OB_Game"; }, 2.0f));
    app.Frames(2);
    // The pool is checked after the play scene has loaded, while the service manager is there from
    // the start menu on. Both must outlive the scene changes inside the game and go only with the
    // step to the hub.
    EXPECT_NE(TrashMan::instance(), nullptr);
    EXPECT_NE(ServiceManager::instance(), nullptr) << "kept across the game's scenes";
    ASSERT_TRUE(app.Press("buttonPause"));
    app.Frames(1);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    ASSERT_TRUE(app.Press("buttonMenu"));
    ASSERT_TRUE(app.Until([] { return Scenes::GetActiveScene().name == "OB_StartMenu"; }, 2.0f));
    // Pausing set the scale to 0. Leaving through the menu button has to put it back to 1, or the
    // start menu would run with its time stopped.
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_NE(TrashMan::instance(), nullptr);
    ASSERT_TRUE(app.Press("buttonHome"));
    ASSERT_TRUE(app.Until([] { return Scenes::GetActiveScene().buildIndex == 1; }, 1.0f));
    // One more frame lets the destruction finish before the checks.
    app.Frames(1);
    EXPECT_EQ(TrashMan::instance(), nullptr);
    EXPECT_EQ(ServiceManager::instance(), nullptr);
    // A cleared instance pointer does not prove that the object is gone, so the scene is searched
    // for it as well.
    EXPECT_EQ(FindFirst<TrashMan>(true), nullptr);
}

TEST(PauseScript, ASecondPauseKeepsTheScaleToReturnTo) {
    testing_support::BareEngine engine;
    SceneObject* object = SceneObject::Create("Pause");
    auto* pause = object->AddComponent<PauseScript>();
    // The automatic pause is off, so the two calls below are the only pauses in play.
    pause->pauseOnStart = false;
    Time::SetTimeScale(0.5f);
    pause->Pause();
    // The first pause remembers 0.5 and sets 0. If the second one remembered the current scale, it
    // would store 0 and Resume would leave the game standing still.
    pause->Pause();
    EXPECT_EQ(Time::timeScale(), 0.0f);
    pause->Resume();
    EXPECT_EQ(Time::timeScale(), 0.5f);
    // The scale is global, so it goes back to normal for the tests that follow.
    Time::SetTimeScale(1);
}
