// The app's road as a player meets it: the start scene, the consent question, the hub's game list.
#include <gtest/gtest.h>

#include "ads/AdsGameManager.h"
#include "app/shell/ConfigModes.h"
#include "app/shell/ShowGameMain.h"
#include "engine/core/Engine.h"
#include "engine/services/AdService.h"
#include "engine/services/AnalyticsService.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Ui.h"
#include "tests/support/TestApp.h"

using namespace engine;
using testing_support::TestApp;

namespace {

// Unlock moment of resources/unlock_date.json.
constexpr const char* kBeforeUnlock = "2027-01-15T12:00:00Z";
// The two moments lie on either side of the unlock. The exact second is tried in the ConfigModes
// test below.
constexpr const char* kAfterUnlock = "2027-03-01T00:00:00Z";

TestApp::Settings At(const char* now) {
    TestApp::Settings settings;
    settings.options.now = now;
    return settings;
}

// A popup that is absent and one that exists but is inactive, itself or through a parent, both
// count as not shown.
bool PopupShown() {
    SceneObject* popup = SceneObject::Find("GDPR_Popup");
    return popup != nullptr && popup->activeInHierarchy();
}

int ActiveScene() { return Scenes::GetActiveScene().buildIndex; }

}  // namespace

// The clock runs one second, stands still while the popup is open, then runs the remaining second.
// The two-second loading delay is thus counted in game time, not in frames.
TEST(StartScene, FirstLaunchAsksOnceStopsTimeAndLoadsTheHubAfterTwoSecondsOfGameTime) {
    TestApp app(At(kBeforeUnlock));
    EXPECT_EQ(ActiveScene(), 0);
    // The question comes one second after the scene's first frame.
    app.Frames(60);
    EXPECT_FALSE(PopupShown());
    app.Frames(1);
    EXPECT_TRUE(PopupShown());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // The open popup holds the game clock: the hub does not load however long the player takes.
    app.Seconds(5);
    EXPECT_EQ(ActiveScene(), 0);
    ASSERT_TRUE(app.Press("Accept"));
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // "npa" is 0 after an accept and 1 after a decline. The default of -1 keeps a value that was
    // never stored from passing as an accept.
    EXPECT_EQ(Prefs::GetInt("npa", -1), 0);
    ASSERT_TRUE(AdService::consent().has_value());
    EXPECT_TRUE(*AdService::consent());
    // One more second of game time reaches the loading delay; the hub activates a frame later.
    EXPECT_TRUE(app.Until([] { return ActiveScene() == 1; }, 1.2f));
    EXPECT_NE(SceneObject::Find("ShowGameMain"), nullptr);
}

TEST(StartScene, AnalyticsCollectionIsSwitchedOnAFrameAfterTheDependencyCheckWhateverItReports) {
    for (const auto result :
         {AnalyticsDependencyStatus::Available, AnalyticsDependencyStatus::UnavailableOther}) {
        // A new app for each result, so the count of checks starts again at 0.
        TestApp app(At(kBeforeUnlock));
        // Has to be set before the first frame, which is when the check is made.
        AnalyticsService::SetCheckResult(result);
        EXPECT_EQ(AnalyticsService::checks(), 0);
        app.Frames(1);
        EXPECT_EQ(AnalyticsService::checks(), 1);
        EXPECT_FALSE(AnalyticsService::collectionEnabled().has_value())
            << "the check never answers inside the call";
        app.Frames(1);
        EXPECT_EQ(AnalyticsService::collectionEnabled(), std::optional<bool>(true))
            << AnalyticsDependencyStatusName(result);
        app.Frames(5);
        EXPECT_EQ(AnalyticsService::checks(), 1) << "once per object";
    }
}

TEST(StartScene, ADeclineIsKeptAndTheNextLaunchDoesNotAsk) {
    TestApp app(At(kBeforeUnlock));
    app.Seconds(1.1f);
    ASSERT_TRUE(app.Press("Cancel"));
    EXPECT_EQ(Prefs::GetInt("npa", -1), 1);
    EXPECT_FALSE(*AdService::consent());
    // The stored answer outlives the restart, so the question does not come although its
    // one-second mark is passed.
    app.Restart();
    app.Seconds(1.5f);
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // 1.5 seconds have gone by, so up to one more is enough for the two-second delay, provided no
    // popup stopped the clock.
    EXPECT_TRUE(app.Until([] { return ActiveScene() == 1; }, 1.0f));
}

TEST(StartScene, AnAnswerOutsideTheKnownValuesAsksAgain) {
    TestApp app(At(kBeforeUnlock));
    // 7 is neither accept nor decline, so it is treated as no answer. It is stored before the
    // first frame, ahead of the moment the question is decided.
    Prefs::SetInt("npa", 7);
    app.Seconds(1.1f);
    EXPECT_TRUE(PopupShown());
}

TEST(StartScene, ThePrivacyLinkIsOpenedAsOneAddress) {
    TestApp app(At(kBeforeUnlock));
    app.Seconds(1.1f);
    ASSERT_TRUE(app.Press("Privacy"));
    ASSERT_EQ(Application::openedUrls().size(), 1u);
    EXPECT_EQ(Application::openedUrls()[0], "https://gamehub.invalid/privacy");
    // Reading the policy is not an answer, so the question stays open.
    EXPECT_TRUE(PopupShown());
}

namespace {

// Both lists are indexed by game, in the order of the hub's buttons.
struct HubState {
    std::vector<bool> interactable;
    std::vector<bool> lockShown;
};

// Needs the hub scene to be loaded and at least as many Locks as buttons, since one index serves
// both.
HubState ReadHub() {
    HubState state;
    ShowGameMain* hub = ShowGameMain::Instance();
    for (std::size_t i = 0; i < hub->buttonGame.size(); ++i) {
        state.interactable.push_back(hub->buttonGame[i]->interactable);
        state.lockShown.push_back(hub->Locks[i]->sceneObject()->activeSelf());
    }
    return state;
}

void OpenHub(TestApp& app) {
    // A stored accept keeps the consent popup from opening and stopping the clock.
    Prefs::SetInt("npa", 0);
    Scenes::LoadScene(1);
    // The load does not happen inside LoadScene; these frames let it finish and the hub set itself
    // up.
    app.Frames(2);
}

}  // namespace

TEST(Hub, BeforeTheUnlockMomentOnlyTheFirstThreeGamesAreOpen) {
    TestApp app(At(kBeforeUnlock));
    OpenHub(app);
    EXPECT_TRUE(app.log().Contains("AdsGameManager.Instance.CheckDayToUnlockModes()False"));
    const HubState hub = ReadHub();
    ASSERT_EQ(hub.interactable.size(), 8u);
    for (std::size_t i = 0; i < hub.interactable.size(); ++i) {
        // Games 0 to 2 are open without a lock, games 3 to 7 are closed with one.
        EXPECT_EQ(hub.interactable[i], i < 3) << i;
        EXPECT_EQ(hub.lockShown[i], i >= 3) << i;
    }
    ShowGameMain* main = ShowGameMain::Instance();
    EXPECT_EQ(main->Baners[0]->color, main->color);
    // Index 3 is the first locked game, so it shows where the colour changes.
    EXPECT_EQ(main->Baners[3]->color, main->colorLock);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
}

TEST(Hub, FromTheUnlockMomentEveryGameIsOpen) {
    TestApp app(At(kAfterUnlock));
    OpenHub(app);
    EXPECT_TRUE(app.log().Contains("AdsGameManager.Instance.CheckDayToUnlockModes()True"));
    for (bool open : ReadHub().interactable) EXPECT_TRUE(open);
}

TEST(Hub, WithFewerThanFourButtonsEveryButtonIsOpenBeforeTheUnlock) {
    TestApp app(At(kBeforeUnlock));
    OpenHub(app);
    ShowGameMain* main = ShowGameMain::Instance();
    main->buttonGame.resize(3);
    // The check is run again by hand because the list was shortened after the hub had set itself
    // up.
    main->CheckUnlockGame();
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(main->buttonGame[i]->interactable);
}

TEST(Hub, ALockedButtonDoesNotLoadAndAMissingSceneStaysOnTheHub) {
    TestApp app(At(kBeforeUnlock));
    OpenHub(app);
    ASSERT_FALSE(app.Press("buttonOrbshift"));
    // Gives a wrongly started load time to show, since scenes change only in later frames.
    app.Frames(2);
    EXPECT_EQ(ActiveScene(), 1);
}

TEST(Hub, ConfigModesOpensExactlyAtTheUnlockSecond) {
    TestApp app(At("2027-02-01T08:00:00Z"));
    OpenHub(app);
    ConfigModes* config = ConfigModes::Instance();
    ASSERT_NE(config, nullptr);
    EXPECT_TRUE(config->HavedSetUp);
    EXPECT_TRUE(config->isUserMode);
    // Now and the unlock are the same second, the boundary itself. With the hour moved to 9 the
    // unlock lies ahead and the check turns false.
    EXPECT_EQ(config->CurrentTime(), *config->InputTime());
    config->hourInput = 9;
    EXPECT_FALSE(config->CheckDayToUnlockModes());
    config->yearInput = 0;
    // Created only now, so it counts the errors of the next call alone. Year 0 gives no usable
    // date: the games stay locked and one error is logged.
    LogCapture capture;
    EXPECT_FALSE(config->CheckDayToUnlockModes());
    EXPECT_EQ(capture.texts(LogLevel::Error).size(), 1u);
}

TEST(Hub, TheSettingsMenuForgetsTheAnswerAndTheStartSceneAsksAgain) {
    TestApp app(At(kBeforeUnlock));
    OpenHub(app);
    EXPECT_FALSE(SceneObject::Find("panelMenu"));
    ASSERT_TRUE(app.Press("buttonSettings"));
    ASSERT_NE(SceneObject::Find("panelMenu"), nullptr);
    ASSERT_TRUE(app.Press("buttonAdsSettings"));
    app.Frames(1);
    // The default here is 0, so reading -1 proves that the value was really stored. It lies
    // outside the known answers, which makes the start scene ask again.
    EXPECT_EQ(Prefs::GetInt("npa", 0), -1);
    EXPECT_EQ(ActiveScene(), 0);
    app.Seconds(1.1f);
    EXPECT_TRUE(PopupShown());
}

TEST(StartScene, AScriptedAcceptReachesTheHub) {
    testing_support::TempFolder folder;
    const auto script = folder.path() / "accept.jsonl";
    {
        // The inner block closes the file before the app reads it. Accept comes at 1.5 seconds,
        // half a second after the question, so the hub is due at about 2.5. The quit at 5 lies
        // beyond the 4 seconds run here.
        std::FILE* f = std::fopen(script.c_str(), "w");
        std::fputs("{\"at\":1.5,\"press\":\"Accept\"}\n{\"at\":5,\"quit\":true}\n", f);
        std::fclose(f);
    }
    TestApp::Settings settings = At(kBeforeUnlock);
    settings.options.script = script.string();
    TestApp app(settings);
    app.Seconds(4);
    EXPECT_EQ(ActiveScene(), 1);
}
