// The column game as a player meets it: from the hub into a run, points, a wall, the game-over
// pacing, a rewarded continue that keeps the score, a skipped one, replay and the way home.
#include <gtest/gtest.h>

#include "engine/anim/Tweens.h"
#include "framework/KVXSoundManagement.h"
#include "games/arcade/nightpilfer/NLAudioManager.h"
#include "tests/games/arcade/nightpilfer/NightpilferTestSupport.h"

using namespace engine;
using namespace nightpilfer_test;
using testing_support::TestApp;

namespace {

// Plays with the scripted thief until the wall; returns the score the run ended with.
int PlayToTheWall(TestApp& app) {
    // The failure is recorded with EXPECT because a function that returns a value cannot use the
    // ASSERT macros; the score is returned even when the wall was not reached in time.
    Thief thief;
    EXPECT_TRUE(thief.PlayUntilDead(app, 120.0f));
    app.Frames(1);
    return Player()->PlayerScore;
}

// Steps until the scene was loaded again (the manager it had is gone and a new one waits).
bool Reloaded(TestApp& app, Ref<Nightpilfer::NLGameManager> before) {
    // The Ref turns false when its manager is destroyed, so it has to be taken before the button
    // is pressed. Checking only for a manager would succeed at once on the old scene.
    return app.Until([&] { return !before && Manager() != nullptr && ActiveScene() == 2; }, 3.0f);
}

std::string ScoreLabel() {
    auto* label = SceneObject::Find("ScoreText");
    // A missing label gives an empty text, which fails the caller's comparison instead of
    // following a null pointer.
    return label ? label->GetComponent<Text>()->text : "";
}

}  // namespace

TEST(NightpilferScenario, FromTheHubThroughAContinueAReplayAndHome) {
    TestApp app(At(kBeforeUnlock));
    ScriptedAds();
    ASSERT_TRUE(OpenGameFromHub(app));
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    EXPECT_TRUE(Shown("TapLick"));
    EXPECT_EQ(Manager()->GameState, Nightpilfer::GameState::Idle);
    EXPECT_FALSE(Manager()->isPlay);

    ASSERT_TRUE(StartRun(app));
    const Vector3 camera = SceneObject::FindWithTag("MainCamera")->transform()->position();
    // This is where the camera rests once the opening pan is over; the run counts as started only
    // from there.
    EXPECT_EQ(camera, Vector3(0, 0, -10));
    EXPECT_FALSE(Shown("TapLick"));

    const int first = PlayToTheWall(app);
    ASSERT_GT(first, 0);
    EXPECT_TRUE(Shown("LosePanel"));
    EXPECT_FALSE(Shown("PlayingPanel"));
    EXPECT_EQ(Manager()->GameState, Nightpilfer::GameState::Dead);
    EXPECT_TRUE(Player()->thisRigidbody->isKinematic());
    EXPECT_TRUE(Player()->GetComponent<Collider2D>()->isTrigger());
    // The default of -1 can never be a score, so a key that was not written shows up as a failure.
    EXPECT_EQ(Prefs::GetInt("CurrentScore", -1), first);
    EXPECT_EQ(Prefs::GetInt("NLHighScore", -1), first);
    EXPECT_EQ(SceneObject::Find("TextScore")->GetComponent<Text>()->text, std::to_string(first));
    EXPECT_EQ(SceneObject::Find("TextHighScore")->GetComponent<Text>()->text, std::to_string(first));
    // The first game over of the app run asks for no interstitial.
    EXPECT_TRUE(app.log().Contains("countAds1"));
    EXPECT_EQ(AdService::CountCalls("showInterstitial"), 0);

    // A watched rewarded video reloads the scene with the score kept.
    ASSERT_TRUE(app.Until([] { return AdService::IsRewardedVideoAvailable(); }));
    Ref<Nightpilfer::NLGameManager> before = Manager();
    ASSERT_TRUE(app.Press("ContinueButton"));
    app.Frames(1);
    ASSERT_EQ(AdService::showing(), AdKind::RewardedVideo);
    // Closing the video counts as having watched it; the skipped case is a test of its own further
    // down.
    AdService::CloseAd();
    ASSERT_TRUE(Reloaded(app, before));
    app.Frames(1);
    EXPECT_EQ(Player()->PlayerScore, first);
    EXPECT_EQ(Ui()->Score(), first);
    EXPECT_EQ(ScoreLabel(), std::to_string(first));
    // A continue keeps the score but not the run: the game waits in Idle again and needs a new tap
    // to start.
    EXPECT_EQ(Manager()->GameState, Nightpilfer::GameState::Idle);

    ASSERT_TRUE(StartRun(app));
    TapOnce(app);
    // The first jump adds its point to the carried score, which shows that the kept number is the
    // live score and not just a label.
    EXPECT_EQ(Player()->PlayerScore, first + 1);
    EXPECT_EQ(ScoreLabel(), std::to_string(first + 1));
    const int second = PlayToTheWall(app);
    // The second run started from the first one's score and has already gained a point, so it must
    // end higher and become the new best.
    EXPECT_GT(second, first);
    EXPECT_EQ(Prefs::GetInt("NLHighScore", -1), second);
    EXPECT_TRUE(app.log().Contains("countAds2"));
    EXPECT_EQ(AdService::CountCalls("showInterstitial"), 0);

    // Replay starts again from nothing.
    before = Manager();
    ASSERT_TRUE(app.Press("RestartButton"));
    ASSERT_TRUE(Reloaded(app, before));
    app.Frames(1);
    EXPECT_EQ(Player()->PlayerScore, 0);
    EXPECT_EQ(ScoreLabel(), "0");

    // The third game over of the app run asks for an interstitial.
    ASSERT_TRUE(StartRun(app));
    PlayToTheWall(app);
    EXPECT_TRUE(app.log().Contains("countAds3ngaydau 3"));
    // The count covers the whole app run, so 1 here means that the first two game overs asked for
    // none.
    EXPECT_EQ(AdService::CountCalls("showInterstitial"), 1);
    // Asking for the ad and seeing it on screen are separate moments, so the test waits before
    // closing it.
    ASSERT_TRUE(app.Until([] { return AdService::showing() == AdKind::Interstitial; }));
    AdService::CloseAd();
    app.Frames(2);

    // Home destroys what the game kept across loads and opens the hub.
    ASSERT_NE(FindFirst<Nightpilfer::NLAudioManager>(), nullptr);
    ASSERT_NE(Tweens::ManagerObject(), nullptr);
    ASSERT_TRUE(app.Press("HomeButton"));
    ASSERT_TRUE(app.Until([] { return ActiveScene() == 1; }, 1.0f));
    app.Frames(1);
    EXPECT_EQ(FindFirst<Nightpilfer::NLAudioManager>(), nullptr);
    EXPECT_EQ(KVXSoundManagement::instance(), nullptr);
    EXPECT_EQ(Tweens::ManagerObject(), nullptr);
    EXPECT_EQ(Prefs::GetInt("CurrentScore", -1), 0);
    // Going home clears the carried score but leaves the best score in place.
    EXPECT_EQ(Prefs::GetInt("NLHighScore", -1), second);
}

TEST(NightpilferScenario, ASkippedContinueLeavesTheLosePanelUp) {
    TestApp app(At(kBeforeUnlock));
    ScriptedAds();
    OpenGame(app);
    ASSERT_TRUE(StartRun(app));
    const int score = PlayToTheWall(app);
    ASSERT_TRUE(app.Until([] { return AdService::IsRewardedVideoAvailable(); }));
    Ref<Nightpilfer::NLGameManager> manager = Manager();
    ASSERT_TRUE(app.Press("ContinueButton"));
    app.Frames(1);
    ASSERT_EQ(AdService::showing(), AdKind::RewardedVideo);
    AdService::SkipAd();
    // A second is ample for a reload to show itself; the manager's Ref still being valid
    // afterwards proves that the scene was not loaded again.
    app.Seconds(1.0f);
    EXPECT_TRUE(manager);
    EXPECT_TRUE(Shown("LosePanel"));
    EXPECT_EQ(Prefs::GetInt("CurrentScore", -1), score);
}

TEST(NightpilferScenario, AJumpTapJustAfterTheFallNeverClicksPlayAgain) {
    TestApp app(At(kBeforeUnlock));
    ScriptedAds();
    OpenGame(app);
    ASSERT_TRUE(StartRun(app));
    // The thief is driven directly here, without the helper's extra frame, because the taps are
    // timed from the moment the panel appears.
    Thief thief;
    ASSERT_TRUE(thief.PlayUntilDead(app, 120.0f));
    ASSERT_TRUE(app.Until([] { return Shown("LosePanel"); }, 3));
    Ref<Nightpilfer::NLGameManager> before = Manager();
    // Only the delivery of the tap is asserted here; whether it restarted anything is read from
    // the manager's Ref afterwards.
    ASSERT_TRUE(app.TapOn("RestartButton"));
    app.Seconds(0.1f);
    ASSERT_TRUE(app.TapOn("RestartButton"));
    app.Frames(3);
    EXPECT_TRUE(before) << "taps in the panel's first quarter second restart nothing";
    EXPECT_TRUE(Shown("LosePanel"));

    // The waits alone add up to 0.1 + 3/60 + 0.1 = 0.25 seconds at 60 frames a second, so the next
    // tap falls after the panel's deaf quarter second.
    app.Seconds(0.1f);
    ASSERT_TRUE(app.TapOn("RestartButton"));
    EXPECT_TRUE(Reloaded(app, before)) << "a later tap plays again";
}

TEST(NightpilferScenario, AContinueCarriesTheScoreButARestartOrTheWayHomeDoesNot) {
    struct Case {
        const char* button;
        int scene;
    };
    // Scene 2 is the game itself and scene 1 the hub. Each case gets a fresh app, so nothing
    // carries over from one button to the other.
    for (const Case& c : {Case{"ResetButton", 2}, Case{"HomeButton", 1}}) {
        SCOPED_TRACE(c.button);
        TestApp app(At(kBeforeUnlock, 4));
        ScriptedAds();
        OpenGame(app);
        ASSERT_TRUE(StartRun(app));
        const int score = PlayToTheWall(app);
        ASSERT_TRUE(app.Until([] { return AdService::IsRewardedVideoAvailable(); }));
        Ref<Nightpilfer::NLGameManager> before = Manager();
        ASSERT_TRUE(app.Press("ContinueButton"));
        app.Frames(1);
        AdService::CloseAd();
        ASSERT_TRUE(Reloaded(app, before));
        app.Frames(1);
        ASSERT_EQ(Player()->PlayerScore, score);

        ASSERT_TRUE(app.Press("PauseButton"));
        ASSERT_TRUE(Shown("PausePanel"));
        EXPECT_EQ(Time::timeScale(), 0.0f);
        // The earlier Ref emptied with the reload after the ad, so the new manager has to be taken
        // before the next scene change can be detected.
        before = Manager();
        ASSERT_TRUE(app.Press(c.button));
        ASSERT_TRUE(app.Until([&] { return ActiveScene() == c.scene && !before; }, 1.0f));
        app.Frames(2);
        // The pause had set the time scale to 0, and leaving through either button must put it
        // back, or the next scene would stand still.
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_EQ(Prefs::GetInt("CurrentScore", -1), 0);
        // From the hub the game must be entered again before there is a player whose score can be
        // read.
        if (c.scene == 1) {
            ASSERT_TRUE(OpenGameFromHub(app));
            app.Frames(1);
        }
        EXPECT_EQ(Player()->PlayerScore, 0);
    }
}

TEST(NightpilferScenario, TheCarriedScoreDoesNotOutliveTheApp) {
    TestApp app(At(kBeforeUnlock));
    OpenGame(app);
    ASSERT_TRUE(StartRun(app));
    const int score = PlayToTheWall(app);
    ASSERT_GT(score, 0);
    // Shows that the score really was stored, so the 0 read after the restart comes from the new
    // launch.
    ASSERT_EQ(Prefs::GetInt("CurrentScore", -1), score);
    // The player leaves from the lose panel and launches the app again.
    app.Restart();
    EXPECT_EQ(Prefs::GetInt("CurrentScore", -1), 0);
    OpenGame(app);
    app.Frames(1);
    EXPECT_EQ(Player()->PlayerScore, 0);
    EXPECT_EQ(ScoreLabel(), "0");
    EXPECT_EQ(Prefs::GetInt("NLHighScore", -1), score);
}

TEST(NightpilferScenario, TheSameSeedAndPlayGiveTheSameLog) {
    auto run = [] {
        // The app lives only inside the lambda, so the first run is torn down completely before
        // the second begins, and the log texts are returned by value.
        TestApp app(At(kBeforeUnlock, 11));
        ScriptedAds();
        OpenGame(app);
        EXPECT_TRUE(StartRun(app));
        PlayToTheWall(app);
        return app.log().texts();
    };
    const auto first = run();
    const auto second = run();
    // Two empty logs would also be equal; the lower bound makes sure there is something to
    // compare.
    EXPECT_GT(first.size(), 100u);
    EXPECT_EQ(first, second);
}
