// The stage flow through the headless runner: the lobby of a fresh install, a list of ten stages
// passed, failed, paused and skipped, the menus' buttons and the chooser.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/NumScene.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/render/WorldText.h"
#include "engine/services/AdOverlay.h"
#include "engine/services/AdService.h"
#include "engine/store/Prefs.h"
#include "games/platformer/TandemtrekLobby.h"
#include "games/platformer/flow/MenuManager.h"
#include "games/platformer/flow/StageManager.h"
#include "games/platformer/hearts/PlayerHeart.h"
#include "games/platformer/lobby/ChooseStageManager.h"
#include "games/platformer/lobby/DoorChooseStageController.h"
#include "games/platformer/lobby/StageStartManager.h"
#include "games/platformer/lobby/UIStageDoor.h"
#include "games/platformer/save/SaveLoadManager.h"
#include "games/platformer/stage/DoorController.h"
#include "tests/games/platformer/PlatformerTestSupport.h"
#include "tests/games/platformer/StagePilot.h"
#include "tests/games/platformer/TandemtrekPilot.h"
#include "tests/support/ScreenRects.h"

using namespace engine;
using namespace Tandemtrek;
using testing_support::TestApp;
using Type = MenuManager::MenuType;

namespace {

// Drives the stage manager, the menus, the chooser and the saved progress through a running app
// and checks that they agree. TenStages supplies a short list of empty stages whose endings the
// tests report by hand, while TheWholeGame and the hub run use the real stages. A test usually
// gets past the first run's notice, loads a stage, lets time pass for the transition, triggers an
// ending, key or button, and then reads the singletons and the save file. The notice and the menus
// stop the clock, so the order of closing, loading and waiting matters. Progress, preferences and
// hearts live in the data folder and carry over a restart.
constexpr int kTenStages = 42;

// A stage of the test list: ground and nothing to play.
Template TestStage(int index) {
    // The index is captured by value because the lambda runs later, when the stage is created.
    // With no door or key in it, such a stage ends only when a test calls OnStageEnded.
    return Template::Define("TandemtrekTestStage" + std::to_string(index), [index] {
        SceneObject* stage = SceneObject::Create("TestStage " + std::to_string(index));
        BuildBlock("Ground", stage->transform(), 0, 0, 20, 2);
        return stage;
    });
}

// The game on the lobby and nine test stages; `prepare` runs on the stage manager before it wakes.
TestApp::Settings TenStages(std::function<void(StageManager*)> prepare = nullptr) {
    TestApp::Settings settings;
    settings.options.scene = std::to_string(kTenStages);
    settings.options.seed = 1;
    settings.options.now = tandemtrek_test::kAfterUnlock;
    settings.install = [prepare](const AppOptions& options) {
        // The real app is installed first, so the hub and its scenes exist next to the added test
        // scene and going home works.
        gamehub::InstallApp(options);
        Scenes::Register(kTenStages, "PlatformerTenStages", [prepare] {
            // The lobby takes index 0 and the loop adds 1 to 9, giving ten stages with 9 as the
            // highest index.
            std::vector<Template> stages{LobbyTemplate()};
            for (int i = 1; i < 10; ++i) stages.push_back(TestStage(i));
            BuildTandemtrekGame(stages);
            if (prepare) prepare(FindFirst<StageManager>());
        });
    };
    return settings;
}

// The whole app opened on the game's own scene.
TestApp::Settings TheWholeGame() {
    // Clearing install drops the fixture's own scene setup, and scene 7 is the one the hub's
    // button opens.
    TestApp::Settings settings = tandemtrek_test::AtStage();
    settings.options.scene = "7";
    settings.install = nullptr;
    return settings;
}

// Ads that load at once and wait for the person to close them.
void ReadyAds(TestApp& app) {
    // With autoClose off an ad stays up until the test calls CloseAd, which lets a test look at
    // the state while it is showing. The behaviour is set before the two load calls so that it
    // applies to them.
    AdBehaviour behaviour;
    behaviour.loadSeconds = 0;
    behaviour.autoClose = false;
    behaviour.closeAfterSeconds = 0;
    behaviour.rewardedSeconds = 0;
    AdService::SetBehaviour(behaviour);
    AdService::LoadInterstitial();
    AdService::LoadRewardedVideo();
    ASSERT_TRUE(app.Until(
        [] { return AdService::IsInterstitialReady() && AdService::IsRewardedVideoAvailable(); }, 3));
}

// Asks for the state in the hierarchy, so a button that is switched on inside a hidden menu counts
// as not shown. An empty Ref gives false.
bool Shown(const Ref<Button>& button) {
    return button && button->sceneObject()->activeInHierarchy();
}

bool Shown(const Ref<SceneObject>& object) {
    return object && object->activeInHierarchy();
}

std::string Header() {
    return MenuManager::Instance()->headerText->text;
}

std::string Content() {
    return MenuManager::Instance()->contentText->text;
}

// The instance is looked up on each call, because a restart replaces it and a kept pointer would
// go stale.
StageManager* Stages() {
    return StageManager::Instance();
}

MenuManager* Menus() {
    return MenuManager::Instance();
}

// Through the first run's notice, with the lobby's transition over.
void PastTheNotice(TestApp& app) {
    // This needs a data folder in which the notice has not been shown yet; otherwise the first
    // check fails. A failed ASSERT in a helper leaves the helper only, not the calling test.
    app.Frames(3);
    ASSERT_TRUE(Menus()->IsMenuShown());
    ASSERT_TRUE(app.Press("buttonContinue"));
    app.Seconds(1);
}

// The frame between press and release lets the game see the key down, and the two after it let the
// release take effect.
void Tap(TestApp& app, KeyCode key) {
    app.Key(key, true);
    app.Frames(1);
    app.Key(key, false);
    app.Frames(2);
}

// Reads the file again through LoadProgress instead of asking the stage manager, so it shows what
// was really saved. An invalid file would give the lobby's single flag.
std::vector<bool> SavedUnlocks() {
    return *SaveLoadManager::Instance()->LoadProgress().UnlockedStages;
}

std::vector<bool> SavedPasses() {
    return *SaveLoadManager::Instance()->LoadProgress().PassedStages;
}

}  // namespace

TEST(StageFlow, AFreshInstallOpensTheLobbyWithTheNoticeAndTheTimeStopped) {
    TestApp::Settings settings = TheWholeGame();
    TestApp app(settings);
    app.Frames(3);
    StageManager* stages = Stages();
    ASSERT_NE(stages, nullptr);
    EXPECT_EQ(stages->CurrentStageIndex, 0);
    EXPECT_FALSE(stages->isDebug);
    ASSERT_NE(FindFirst<StageStartManager>(), nullptr);
    // The door to the chooser appears in the last hub run, once stages have been passed.
    EXPECT_FALSE(FindFirst<StageStartManager>()->doorChooseStage->activeSelf()) << "nothing to choose yet";
    EXPECT_EQ(FindFirst<StageStartManager>()->textStartGame->text, "GAME START\nv");

    EXPECT_TRUE(Menus()->IsMenuShown());
    EXPECT_EQ(Menus()->CurrentMenuType, Type::AllowMutilPlayer);
    EXPECT_EQ(Content(), "You can play with your friend in multiplayer mode after state 20!");
    EXPECT_TRUE(Shown(Menus()->buttonContinue));
    // The notice shares its buttons with the other menus, so every one but Continue has to be
    // switched off for it.
    for (const auto& hidden : {Menus()->buttonMenu, Menus()->buttonReplay, Menus()->buttonNext,
                               Menus()->buttonMoreHeart, Menus()->buttonRevival})
        EXPECT_FALSE(Shown(hidden));
    EXPECT_TRUE(Shown(Menus()->PassText));
    EXPECT_FALSE(Shown(Menus()->FailText));
    // The flag is already stored while the notice is open, so closing the game at this point does
    // not bring it back.
    EXPECT_EQ(Prefs::GetInt("ShowPopupMultiplier", 0), 1);

    const std::size_t n = stages->Stages.size();
    EXPECT_EQ(n, 6u) << "the lobby, the practice stage and stages 2 to 5";
    // A record with three flags in each array takes 185 bytes. Six in each adds 2 * 3 bytes, which
    // gives 191.
    EXPECT_EQ(std::filesystem::file_size(SaveLoadManager::Path()), 191u);
    std::vector<bool> expected(n, false);
    expected[0] = true;
    EXPECT_EQ(SavedUnlocks(), expected);
    EXPECT_EQ(SavedPasses(), expected);

    // The lobby's fade ends under the notice and leaves the game stopped until it closes.
    app.Seconds(1.5f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    ASSERT_TRUE(app.Press("buttonContinue"));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(Menus()->IsMenuShown());

    // Restarting without settings keeps the data folder, and with it the stored flag.
    app.Restart();
    app.Frames(3);
    EXPECT_FALSE(Menus()->IsMenuShown()) << "the notice shows once";
}

// Compares screen rectangles, so the hint, the banner, the notice and the hearts are checked where
// they are drawn and not by their scene positions.
TEST(StageFlow, TheLobbysHintReadsWholeBesideTheFirstRunsNoticeAndTheHearts) {
    TestApp::Settings settings = TheWholeGame();
    TestApp app(settings);
    app.Frames(3);
    ASSERT_TRUE(Menus()->IsMenuShown());
    const WorldText* hint = nullptr;
    for (const WorldText* text : FindAll<WorldText>())
        if (text->text.starts_with("Take the key")) hint = text;
    ASSERT_NE(hint, nullptr);
    ASSERT_EQ(Screen::width(), 640);
    const Rect drawn = testing_support::ScreenRect(*hint);
    // An empty rectangle would pass all the checks below, so the hint must first have a real
    // width.
    ASSERT_GT(drawn.width, 100.0f);
    EXPECT_GE(drawn.xMin(), 0.0f);
    // Screen y grows upwards, so staying below the top banner means a yMax of at most the height
    // less the banner.
    EXPECT_LE(drawn.yMax(), static_cast<float>(Screen::height()) - AdOverlay::kBannerHeight)
        << "below the banner's strip";
    EXPECT_FALSE(drawn.Overlaps(testing_support::ScreenRect(*Menus()->menuObject))) << "beside the notice";
    for (const auto& heart : PlayerHeart::Instance()->hearts)
        EXPECT_FALSE(drawn.Overlaps(testing_support::ScreenRect(*heart))) << heart->name;
}

TEST(StageFlow, PassingAStageUnlocksTheNextSavesAndShowsItsMenuAfterTheDelay) {
    TestApp app(TenStages());
    PastTheNotice(app);
    Stages()->LoadStage(3);
    app.Seconds(1);
    EXPECT_EQ(Stages()->stageTitle->text, "STAGE 3");
    Stages()->OnStageEnded(true, "Passed");
    // Unlocking and saving happen inside OnStageEnded, before any delay, so progress is kept even
    // if the player leaves before the menu opens.
    EXPECT_TRUE(Stages()->UnlockedStages[4]);
    EXPECT_TRUE(Stages()->PassedStages[3]);
    EXPECT_TRUE(SavedUnlocks()[4]);
    EXPECT_TRUE(SavedPasses()[3]);
    // Passing stage 3 opens stage 4 but must not mark it as passed.
    EXPECT_FALSE(SavedPasses()[4]);
    app.Seconds(0.5f);
    EXPECT_FALSE(Menus()->IsMenuShown()) << "the menu waits for the delay";
    // Half a second is too early and 0.5 + 0.6 = 1.1 seconds is late enough, so the delay lies
    // between the two.
    app.Seconds(0.6f);
    ASSERT_TRUE(Menus()->IsMenuShown());
    EXPECT_EQ(Header(), "STAGE 3");
    EXPECT_EQ(Content(), "STAGE PASSED!\nCONGRATULATION!");
    EXPECT_TRUE(Shown(Menus()->buttonNext));
    EXPECT_TRUE(Shown(Menus()->buttonReplay));
    EXPECT_TRUE(Shown(Menus()->buttonMenu));
    EXPECT_TRUE(Shown(Menus()->PassText));
    EXPECT_EQ(Time::timeScale(), 0.0f);

    // The last stage.
    Menus()->HideMenu();
    // There is no index after 9, so the menu changes to the final text and offers neither Next nor
    // Replay.
    Stages()->LoadStage(9);
    app.Seconds(1);
    Stages()->OnStageEnded(true, "Passed");
    app.Seconds(1.1f);
    EXPECT_EQ(Header(), "FINAL");
    EXPECT_EQ(Content(), "YOU REACHED THE FINAL STAGE!\nMORE STAGES INCOMING SOON");
    EXPECT_FALSE(Shown(Menus()->buttonReplay));
    EXPECT_FALSE(Shown(Menus()->buttonNext));
    EXPECT_TRUE(SavedPasses()[9]);
}

TEST(StageFlow, TheLobbyLeadsToTheFurthestStageAndBadIndexesChangeNothing) {
    TestApp app(TenStages());
    PastTheNotice(app);
    // Ending the lobby moves on by itself, without a menu. With no other stage unlocked it still
    // has to leave the lobby, so it goes to 1.
    Stages()->OnStageEnded(true, "Passed");
    EXPECT_EQ(Stages()->CurrentStageIndex, 1) << "nothing unlocked: stage 1";

    // The flags are set in memory only. With 1 to 5 open, the furthest one is 5 and the lobby must
    // lead there.
    for (int i = 1; i <= 5; ++i) Stages()->UnlockedStages[static_cast<std::size_t>(i)] = true;
    Stages()->LoadStage(0);
    app.Seconds(1);
    Stages()->OnStageEnded(true, "Passed");
    EXPECT_EQ(Stages()->CurrentStageIndex, 5);
    EXPECT_FALSE(Menus()->IsMenuShown());

    // The valid range is 0 to 9. Both neighbours, -1 and 10, must be logged and leave the current
    // stage at 5.
    Stages()->LoadStage(-1);
    EXPECT_TRUE(app.log().Contains("Can not load stage: max index: 9 - requested index: -1"));
    Stages()->LoadStage(10);
    EXPECT_TRUE(app.log().Contains("Can not load stage: max index: 9 - requested index: 10"));
    EXPECT_EQ(Stages()->CurrentStageIndex, 5);
}

TEST(StageFlow, TitleAndButtonsFollowTheStage) {
    TestApp app(TenStages());
    PastTheNotice(app);
    // The lobby shows none of the four, a stage in the middle all of them, and the last stage
    // lacks skip because nothing follows it.
    const struct {
        int index;
        bool title, pause, skip, home;
    } cases[] = {{0, false, false, false, false}, {4, true, true, true, true}, {9, true, true, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        Stages()->LoadStage(c.index);
        app.Seconds(1);
        EXPECT_EQ(Stages()->stageTitle->sceneObject()->activeSelf(), c.title);
        EXPECT_EQ(Stages()->pauseButton->activeSelf(), c.pause);
        EXPECT_EQ(Stages()->skipButton->activeSelf(), c.skip);
        EXPECT_EQ(Stages()->homeMainButton->activeSelf(), c.home);
    }
    EXPECT_EQ(Stages()->stageTitle->text, "STAGE 9");
}

TEST(StageFlow, MenusFollowTheHeartsAndTheSavedUnlocksWinOverUnlockAll) {
    TestApp app(TenStages());
    PastTheNotice(app);
    Stages()->LoadStage(2);
    app.Seconds(1);
    // The hearts are set directly, without TakeDamage, so no popup opens by itself and the menu
    // shown is the one asked for.
    PlayerHeart::Instance()->life = 0;
    Menus()->ShowMenu(Type::Failed, 2);
    EXPECT_EQ(Content(), "STAGE FAILED\nBETTER LUCK NEXT TIME");
    // With no hearts left a failed stage offers only the way back to the menu.
    EXPECT_FALSE(Shown(Menus()->buttonNext));
    EXPECT_FALSE(Shown(Menus()->buttonReplay));
    EXPECT_FALSE(Shown(Menus()->buttonContinue));
    EXPECT_TRUE(Shown(Menus()->buttonMenu));
    Menus()->ShowMenu(Type::Passed, 2);
    // Next stays available after a pass even with no hearts left.
    EXPECT_TRUE(Shown(Menus()->buttonNext));
    PlayerHeart::Instance()->life = 3;
    Menus()->ShowMenu(Type::Pause, 2);
    EXPECT_EQ(Content(), "PAUSED!\n\n\n");
    EXPECT_TRUE(Shown(Menus()->buttonContinue));
    // 9 is not a menu type, and ShowMenu has to answer it with a log line.
    Menus()->ShowMenu(static_cast<Type>(9), 2);
    EXPECT_TRUE(app.log().Contains("ShowMenu Error, invalid menuType: 9"));
    Menus()->HideMenu();

    // A save covering every stage, with stage 7 still locked.
    std::vector<bool> unlocked(10, true);
    // One locked stage between unlocked ones shows whose value was used: unlockAll alone would
    // open 7, and the save must close it again.
    unlocked[7] = false;
    SaveLoadManager::Instance()->SaveProgress(unlocked, std::vector<bool>(10, false));
    // unlockAll is set before the stage manager wakes, so it is in force when the save is read
    // over it.
    app.Restart(TenStages([](StageManager* stages) { stages->unlockAll = true; }));
    app.Frames(3);
    EXPECT_FALSE(Stages()->UnlockedStages[7]);
    EXPECT_TRUE(Stages()->UnlockedStages[8]);
}

TEST(StageFlow, ASaveShorterOrLongerThanTheListIsCopiedAsFarAsItGoes) {
    // Three apps run one after another on this folder. The inner blocks end each app before the
    // next one starts, so the next reads a finished file.
    testing_support::TempFolder folder;
    TestApp::Settings settings = TenStages();
    settings.dataDir = folder.path();
    {
        TestApp app(settings);
        app.Frames(2);
        // Five flags for ten stages: indexes 0 to 4 are copied and 5 to 9 keep what they held
        // before.
        SaveLoadManager::Instance()->SaveProgress({true, true, true, true, true},
                                                  {true, true, true, true, false});
    }
    {
        TestApp app(settings);
        app.Frames(2);
        EXPECT_TRUE(Stages()->UnlockedStages[4]);
        EXPECT_FALSE(Stages()->UnlockedStages[5]) << "past the save: the value before the copy";
        SaveLoadManager::Instance()->SaveProgress(std::vector<bool>(12, true), std::vector<bool>(12, true));
    }
    TestApp app(settings);
    app.Frames(2);
    // The twelve saved flags must not grow the list; the first ten are used and the rest are
    // dropped.
    EXPECT_EQ(Stages()->UnlockedStages.size(), 10u);
    EXPECT_TRUE(Stages()->UnlockedStages[9]);
    EXPECT_EQ(SavedUnlocks().size(), 10u) << "the lobby's load writes the list's length";
}

TEST(StageFlow, ProgressSavedUnderAnEarlierStageListKeepsEachStageWhereItIsNow) {
    // The earlier lists: lobby and practice stage; then the laser stage; then the lift stage before it.
    struct Case {
        std::vector<bool> unlocked, passed, wantUnlocked, wantPassed;
    };
    // The number of saved flags tells which earlier list wrote them. From four stages, old 0, 1,
    // 2, 3 move to 0, 1, 3, 5; from three, old 0, 1, 2 move to 0, 1, 5. In the first row stages 1
    // and 3 are passed after the move, so the new stages 2 and 4 open and all six are unlocked,
    // but neither counts as passed.
    const Case cases[] = {
        // At the laser stage with the lift stage passed: the new stage after each passed one opens.
        {{1, 1, 1, 1}, {1, 1, 1, 0}, {1, 1, 1, 1, 1, 1}, {1, 1, 0, 1, 0, 0}},
        // At the lift stage: the new stage 2 opens (the practice stage is passed), stage 4 not yet.
        {{1, 1, 1, 0}, {1, 1, 0, 0}, {1, 1, 1, 1, 0, 0}, {1, 1, 0, 0, 0, 0}},
        {{1, 1, 0, 0}, {1, 0, 0, 0}, {1, 1, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}},
        {{1, 1, 1}, {1, 1, 0}, {1, 1, 1, 0, 0, 1}, {1, 1, 0, 0, 0, 0}},
        {{1, 1}, {1, 1}, {1, 1, 1, 0, 0, 0}, {1, 1, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unlocked.size());
        testing_support::TempFolder folder;
        TestApp::Settings settings = TheWholeGame();
        settings.dataDir = folder.path();
        {
            TestApp app(settings);
            app.Frames(2);
            // Writes the short arrays as they are, which stands in for a file left by an earlier
            // list.
            SaveLoadManager::Instance()->SaveProgress(c.unlocked, c.passed);
        }
        TestApp app(settings);
        app.Frames(2);
        EXPECT_EQ(Stages()->UnlockedStages, c.wantUnlocked);
        EXPECT_EQ(Stages()->PassedStages, c.wantPassed);
        EXPECT_EQ(SavedUnlocks(), c.wantUnlocked) << "written back in this list's order";
        EXPECT_EQ(SavedPasses(), c.wantPassed);
        // The count must be exactly one, because moving a record twice would shift the stages
        // again.
        EXPECT_EQ(
            app.log().Count("EarlierStageLists: progress saved with " + std::to_string(c.unlocked.size()) +
                            " stages is moved onto the 6 stages of this build"),
            1);
        // The file now holds six flags, the length of the present list, so a second start must
        // leave it alone.
        app.Restart(settings);
        app.Frames(2);
        EXPECT_EQ(Stages()->UnlockedStages, c.wantUnlocked) << "read as it is once it has this list's length";
    }
}

TEST(StageFlow, PauseSkipAndTheirAdsAndNothingBehindAnOpenPopup) {
    TestApp app(TenStages());
    PastTheNotice(app);
    ReadyAds(app);
    Stages()->LoadStage(2);
    app.Seconds(1);

    Tap(app, KeyCode::P);
    ASSERT_TRUE(Menus()->IsMenuShown());
    EXPECT_EQ(Menus()->CurrentMenuType, Type::Pause);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // Clearing the record here means that a count of zero speaks for the next key alone.
    AdService::ClearCalls();
    Tap(app, KeyCode::N);
    EXPECT_EQ(AdService::CountCalls("showRewardedVideo"), 0) << "no skip behind the popup";
    ASSERT_TRUE(app.Press("buttonContinue"));
    EXPECT_EQ(Time::timeScale(), 1.0f);

    // The same key now works, because Continue closed the popup. The video has to be closed before
    // stage 3 loads.
    Tap(app, KeyCode::N);
    EXPECT_EQ(AdService::CountCalls("showRewardedVideo"), 1);
    ASSERT_TRUE(app.Until([] { return AdService::showing() == AdKind::RewardedVideo; }, 2));
    AdService::CloseAd();
    ASSERT_TRUE(app.Until([] { return Stages()->CurrentStageIndex == 3; }, 2));
    EXPECT_EQ(AdService::CountCalls("showInterstitial"), 0) << "a skip paid with a video asks no other ad";

    // Out of hearts: the popup is the failed menu with its way back to the lobby.
    app.Seconds(1);
    // Three hearts less two less one is none, and the last loss opens the failed menu without an
    // ending being reported.
    PlayerHeart::Instance()->ModifyHeart(-2);
    PlayerHeart::Instance()->TakeDamage(1);
    EXPECT_EQ(Header(), "STAGE 3");
    EXPECT_EQ(Content(), "STAGE FAILED\nBETTER LUCK NEXT TIME");
    EXPECT_TRUE(Shown(Menus()->buttonMenu));
    app.Frames(2);
    Tap(app, KeyCode::P);
    EXPECT_EQ(Menus()->CurrentMenuType, Type::Failed) << "no pause over the out-of-hearts popup";
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // An ad still on screen is closed before the button below it is pressed.
    AdService::CloseAd();
    app.Frames(2);
    ASSERT_TRUE(app.Press("buttonMenu"));
    ASSERT_TRUE(app.Until([] { return Stages()->CurrentStageIndex == 0; }, 2));
    app.Seconds(1);
    EXPECT_FALSE(Menus()->IsMenuShown());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // The lobby shows its own popup for missing hearts, separate from the menu that has just been
    // closed.
    EXPECT_TRUE(FindFirst<StageStartManager>()->menuObject->activeSelf()) << "the lobby's no-hearts popup";
}

TEST(StageFlow, SkipDoesNothingOnTheLastStageAndReplayAndNextAskAnInterstitial) {
    TestApp app(TenStages());
    PastTheNotice(app);
    ReadyAds(app);
    Stages()->LoadStage(9);
    app.Seconds(1);
    AdService::ClearCalls();
    Tap(app, KeyCode::N);
    EXPECT_EQ(AdService::CountCalls("showRewardedVideo"), 0);
    // A skip that went ahead would ask for index 10 and leave this line, so both the ad and the
    // load are ruled out.
    EXPECT_FALSE(app.log().Contains("Can not load stage: max index: 9 - requested index: 10"));

    Stages()->LoadStage(4);
    app.Seconds(1);
    Stages()->OnStageEnded(true, "Passed");
    app.Seconds(1.1f);
    ASSERT_TRUE(app.Press("buttonReplay"));
    app.Seconds(0.3f);
    // The counts add up from the last ClearCalls, so Replay brings the total to 1 and Next brings
    // it to 2.
    EXPECT_EQ(AdService::CountCalls("showInterstitial"), 1);
    // The interstitial waits to be closed; the second after it covers the stage loading again.
    AdService::CloseAd();
    app.Seconds(1);
    EXPECT_EQ(Stages()->CurrentStageIndex, 4);
    Stages()->OnStageEnded(true, "Passed");
    app.Seconds(1.1f);
    ASSERT_TRUE(app.Press("buttonNext"));
    app.Seconds(0.3f);
    EXPECT_EQ(AdService::CountCalls("showInterstitial"), 2);
    AdService::CloseAd();
    app.Seconds(1);
    EXPECT_EQ(Stages()->CurrentStageIndex, 5);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST(StageFlow, HomeFromThePauseMenuOpensTheHubRunning) {
    TestApp app(TenStages());
    PastTheNotice(app);
    Stages()->LoadStage(2);
    app.Seconds(1);
    Tap(app, KeyCode::P);
    ASSERT_EQ(Time::timeScale(), 0.0f);
    // Escape has to work while the clock is stopped, and the hub must then be running.
    Tap(app, KeyCode::Escape);
    ASSERT_TRUE(app.Until([] { return Scenes::GetActiveScene().buildIndex == 1; }, 2));
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST(StageFlow, TheConsentButtonsStoreTheChoice) {
    TestApp app(TenStages());
    PastTheNotice(app);
    EXPECT_FALSE(Menus()->GDPRObject->activeSelf());
    Menus()->OnClick_Btn_Accept();
    // The default of -1 is neither stored value, so it would show that nothing had been written.
    EXPECT_EQ(Prefs::GetInt("npa", -1), 0);
    Menus()->OnClick_Btn_Cancel();
    EXPECT_EQ(Prefs::GetInt("npa", -1), 1);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // The G key must not bring up the consent panel.
    Tap(app, KeyCode::G);
    EXPECT_FALSE(Menus()->GDPRObject->activeSelf());
}

TEST(StageFlow, TheChooserShowsADoorPerStageAndOnlyOpenOnesLoad) {
    TestApp app(TenStages());
    PastTheNotice(app);
    // Set after the lobby has loaded and before the chooser is opened, so that its doors are built
    // from these flags.
    Stages()->UnlockedStages[1] = Stages()->UnlockedStages[2] = true;
    ChooseStageManager::Instance()->ShowChooseStageCanvas();
    app.Frames(2);
    std::vector<UIStageDoor*> doors = FindAll<UIStageDoor>();
    // Ten stages less the lobby leave nine doors, and doors[i] belongs to stage i + 1: doors[1]
    // reads 2 and is open, doors[4] is stage 5 and closed.
    ASSERT_EQ(doors.size(), 9u);
    EXPECT_EQ(doors[1]->doorNumberText->text, "2");
    EXPECT_FALSE(doors[1]->doorCloseImages->activeSelf());
    EXPECT_TRUE(doors[4]->doorCloseImages->activeSelf());

    ASSERT_TRUE(app.TapOn("StageDoor 5"));
    app.Seconds(1);
    EXPECT_EQ(Stages()->CurrentStageIndex, 0) << "a locked door does nothing";
    EXPECT_TRUE(ChooseStageManager::Instance()->chooseStageCanvas->activeSelf());
    ASSERT_TRUE(app.TapOn("StageDoor 2"));
    app.Seconds(1);
    EXPECT_EQ(Stages()->CurrentStageIndex, 2);
    EXPECT_FALSE(ChooseStageManager::Instance()->chooseStageCanvas->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.0f);

    // Left open in the lobby while a character walks on through the exit door.
    Stages()->LoadStage(0);
    app.Seconds(1);
    ChooseStageManager::Instance()->ShowChooseStageCanvas();
    app.Seconds(1);
    // No time passes between the load and the check, so LoadStage itself has to close the chooser.
    Stages()->LoadStage(1);
    EXPECT_FALSE(ChooseStageManager::Instance()->chooseStageCanvas->activeSelf()) << "not over the stage";
}

TEST(StageFlow, APlayerFromTheHubThroughTheLobbyAndEveryStageToTheEndAndBackAfterARestart) {
    TestApp::Settings settings;
    settings.options.scene = std::to_string(static_cast<int>(NumScene::MainScene));
    settings.options.now = tandemtrek_test::kAfterUnlock;
    TestApp app(settings);
    app.Frames(3);
    ASSERT_TRUE(app.Press("buttonTandemtrek"));
    ASSERT_TRUE(app.Until([] { return Scenes::GetActiveScene().buildIndex == 7; }, 3));
    PastTheNotice(app);
    tandemtrek_test::Pilot pilot(app);
    // The values printed on failure show where both characters stood, which stage was current and
    // whether the door had opened.
    ASSERT_TRUE(pilot.LeaveLobby()) << tandemtrek_test::Pilot::Position(0).x << " "
                                    << tandemtrek_test::Pilot::Position(1).x << " "
                                    << Stages()->CurrentStageIndex << " "
                                    << FindFirst<DoorController>()->isOpen;
    ASSERT_TRUE(app.Until([] { return Stages()->CurrentStageIndex == 1; }, 2));
    app.Seconds(1);
    const int last = Stages()->maxIndex;
    for (int stage = 1; stage <= last; ++stage) {
        SCOPED_TRACE(stage);
        ASSERT_EQ(Stages()->CurrentStageIndex, stage);
        tandemtrek_test::StagePilot puzzles;
        // Stage 1 is the practice stage and has its own routine in Pilot; the others go through
        // StagePilot by their place in the list.
        ASSERT_TRUE(stage == 1 ? pilot.ClearPracticeStage() : puzzles.ClearListedStage(stage));
        // The menu waits about a second after the ending, and 1.2 seconds is past that wait.
        app.Seconds(1.2f);
        ASSERT_TRUE(Menus()->IsMenuShown());
        // The last stage's menu has no Next button, so the loop leaves that menu open for the
        // checks below.
        if (stage < last) {
            ASSERT_TRUE(app.Press("buttonNext"));
            app.Seconds(1.5f);
        }
    }
    EXPECT_EQ(Header(), "FINAL");
    EXPECT_EQ(Time::timeScale(), 0.0f);

    // The app starts at the hub again with the same data folder, so the lobby has to show the
    // progress made in the loop.
    app.Restart();
    ASSERT_TRUE(app.Until([] { return Scenes::GetActiveScene().buildIndex == 1; }, 3));
    ASSERT_TRUE(app.Press("buttonTandemtrek"));
    ASSERT_TRUE(app.Until([] { return Scenes::GetActiveScene().buildIndex == 7; }, 3));
    app.Seconds(1);
    EXPECT_FALSE(Menus()->IsMenuShown());
    EXPECT_TRUE(FindFirst<StageStartManager>()->doorChooseStage->activeSelf());
    EXPECT_EQ(FindFirst<StageStartManager>()->textStartGame->text, "CONTINUE\nv");
    EXPECT_TRUE(Stages()->PassedStages[static_cast<std::size_t>(last)]);

    // The key opens the chooser's door, and standing in it opens the chooser.
    tandemtrek_test::Pilot again(app);
    again.Tap(KeyCode::Tab);
    // The second character makes this walk, which is why Tab comes first.
    ASSERT_TRUE(again.WalkRightTo(1, 11.85f));
    ASSERT_TRUE(app.Until([] { return ChooseStageManager::Instance()->chooseStageCanvas->activeSelf(); }, 3));
    app.Seconds(1);
    ASSERT_TRUE(app.TapOn("StageDoor 1"));
    ASSERT_TRUE(app.Until([] { return Stages()->CurrentStageIndex == 1; }, 2));
    Tap(app, KeyCode::Escape);
    ASSERT_TRUE(app.Until([] { return Scenes::GetActiveScene().buildIndex == 1; }, 2));
    app.Frames(3);
    EXPECT_EQ(Screen::width(), 360) << "the portrait hub";
}

TEST(StageFlow, ANoticeFlagOfAnotherTypeReadsAsNotShown) {
    // The text is stored before the stage manager wakes, so the first read of the flag meets the
    // wrong type. GetInt then gives its default, the notice shows, and a proper 1 replaces the
    // text.
    TestApp app(TenStages([](StageManager*) { Prefs::SetString("ShowPopupMultiplier", "yes"); }));
    app.Frames(3);
    EXPECT_EQ(Menus()->CurrentMenuType, Type::AllowMutilPlayer);
    EXPECT_TRUE(Menus()->IsMenuShown());
    EXPECT_EQ(Prefs::GetInt("ShowPopupMultiplier", 0), 1);
    // The restart uses settings without the prepare step, which would otherwise store the text
    // again and bring the notice back.
    app.Restart(TenStages());
    app.Frames(3);
    EXPECT_FALSE(Menus()->IsMenuShown());
}
