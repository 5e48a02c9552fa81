// The pipes game as a player meets it: the views from the hub to the run, scoring, death, the
// rewarded continue, reloads and the way home, driven headless with a scripted player.
#include <gtest/gtest.h>

#include "ads/AdsGameManager.h"
#include "app/NumScene.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/services/AdService.h"
#include "engine/store/Prefs.h"
#include "engine/ui/ScreenQuad.h"
#include "engine/ui/Ui.h"
#include "framework/KVXWindow.h"
#include "games/arcade/wingtap/GameOverBird.h"
#include "games/arcade/wingtap/Panel_GameOverBird.h"
#include "games/arcade/wingtap/Panel_HomeBird.h"
#include "games/arcade/wingtap/Panel_InGameBird.h"
#include "games/arcade/wingtap/Panel_TapBird.h"
#include "games/arcade/wingtap/PipeManager.h"
#include "games/arcade/wingtap/ScoreBird.h"
#include "games/arcade/wingtap/UIsManager.h"
#include "games/arcade/wingtap/WTAudioManager.h"
#include "tests/games/arcade/wingtap/WingtapPilot.h"
#include "tests/support/TestApp.h"

using namespace engine;
using testing_support::TestApp;
using namespace Wingtap;

namespace {

// Runs the pipes game headless through its views, from home through tap and in-game to game over,
// and checks what the player sees against the manager, the bird and the log. Helpers bring the
// game to a live run, kill the bird on demand with a box laid over it, or carry it through a
// rewarded continue; the scripted pilot flies where real play is wanted. Objects are looked up
// afresh, as a reset or the way home replaces the scene. Ads are scripted in the tests that need
// them, so that the test decides when one closes or is skipped.
TestApp::Settings AtScene(int scene, int seed = 1) {
    TestApp::Settings settings;
    settings.options.scene = std::to_string(scene);
    settings.options.seed = seed;
    return settings;
}

// Everything resolves at the next dispatch and nothing closes by itself.
void ScriptedAds() {
    AdBehaviour behaviour;
    behaviour.loadSeconds = 0;
    behaviour.autoClose = false;
    AdService::SetBehaviour(behaviour);
}

int ActiveScene() {
    return Scenes::GetActiveScene().buildIndex;
}

// Gives null when no window is open yet, so callers can poll it while a scene is still loading.
KVXUIManagerV2::KVXView* CurrentView() {
    auto* window = KVXUIManagerV2::KVXWindow::FindTopWindow();
    return window ? window->LastView() : nullptr;
}

template <class V>
bool Showing() {
    // The cast fails for null as well as for another type of view. A view that is on top but
    // inactive does not count as showing.
    auto* view = dynamic_cast<V*>(CurrentView());
    return view != nullptr && view->sceneObject()->activeInHierarchy();
}

GameManagerBird* Manager() {
    return FindFirst<GameManagerBird>();
}
PlayerBird* Bird() {
    return FindFirst<PlayerBird>();
}
Panel_GameOverBird* GameOver() {
    return FindFirst<Panel_GameOverBird>();
}

// From the home view to a live run.
void StartRun(TestApp& app) {
    // A first visit opens on the home view and a reset on the tap view, so both are accepted and
    // the home step is taken only where needed.
    ASSERT_TRUE(app.Until([] { return Showing<Panel_HomeBird>() || Showing<Panel_TapBird>(); }, 2));
    app.Frames(2);
    if (Showing<Panel_HomeBird>()) {
        ASSERT_TRUE(app.Press("buttonPlay"));
        app.Frames(2);
    }
    ASSERT_TRUE(Showing<Panel_TapBird>());
    ASSERT_TRUE(app.Press("buttonTap"));
    // The tap alone does not prove that the run has begun; callers rely on the live flag being
    // set.
    ASSERT_TRUE(app.Until([] { return Manager()->isPlay; }, 2));
}

// A killing box laid over the bird; the bird is woken so the contact counts this step.
SceneObject* KillerOnBird(const char* name) {
    SceneObject* killer = SceneObject::Create(name);
    killer->transform()->SetPosition(Bird()->transform()->position());
    killer->AddComponent<BoxCollider2D>(Vector2(1, 1));
    killer->AddComponent<GameOverBird>();
    return killer;
}

void DieNow(TestApp& app) {
    // Wakes the bird so that the contact registers. The killer stays in the scene afterwards, so a
    // test that goes on playing may have to remove it.
    Bird()->SetIsJumping(true);
    KillerOnBird("Killer");
    ASSERT_TRUE(app.Until([] { return !Manager()->isPlay; }, 1));
    // Two more frames let the game-over view open before callers look it up.
    app.Frames(2);
}

TEST(Wingtap, FromTheHubThroughHomeAndTapViewsToAScoringRun) {
    TestApp app(AtScene(static_cast<int>(NumScene::MainScene)));
    app.Frames(3);
    ASSERT_TRUE(app.Press("buttonWingtap"));
    ASSERT_TRUE(app.Until([] { return ActiveScene() == 3; }, 3));
    ASSERT_TRUE(app.Until([] { return Showing<Panel_HomeBird>(); }, 1));
    EXPECT_TRUE(UIsManager::isInGame);
    EXPECT_TRUE(app.log().Contains("VIEW: Panel_HomeBird"));
    app.Frames(2);
    EXPECT_FALSE(FindFirst<Panel_HomeBird>()->highScore->activeSelf());
    ASSERT_TRUE(app.Press("buttonHighScore"));
    EXPECT_TRUE(FindFirst<Panel_HomeBird>()->highScore->activeSelf());
    ASSERT_TRUE(app.Press("buttonHide"));
    StartRun(app);

    // At most 60 x 40 = 2400 frames. Fly returns the frames it used, two for a tap and one for a
    // wait, so the limit counts time and not decisions.
    for (int frames = 0; frames < 60 * 40 && Manager()->scoreBird < 3 && Manager()->isPlay;)
        frames += wingtap_test::Fly();
    // Read once, so that the stored best, the label and the log are all compared with the same
    // number.
    const int points = Manager()->scoreBird;
    ASSERT_GE(points, 3) << "the scripted player passes pipes";
    EXPECT_EQ(Prefs::GetInt(ScoreBird::kHighScoreKey), points);
    EXPECT_EQ(FindFirst<ScoreBird>()->textScore->text, std::to_string(points));
    EXPECT_TRUE(app.log().Contains(std::to_string(points)));
}

TEST(Wingtap, TwoKillingContactsInOneStepEndTheRunOnceAndCountOneGameOver) {
    TestApp app(AtScene(3));
    StartRun(app);
    // The counter is static, so the test compares it with its value before the death.
    const int before = AdsGameManager::countAds;
    Bird()->SetIsJumping(true);
    // Both boxes are in place before a frame runs, so the bird meets them in the same physics step
    // and the second contact finds the run already ended.
    KillerOnBird("KillerA");
    KillerOnBird("KillerB");
    ASSERT_TRUE(app.Until([] { return !Manager()->isPlay; }, 1));
    app.Frames(5);
    EXPECT_EQ(app.log().Count("VIEW: Wingtap.Panel_GameOverBird"), 1);
    EXPECT_EQ(app.log().Count("Effect"), 1);
    EXPECT_EQ(AdsGameManager::countAds, before + 1) << "the pacing counts the game over";
    // This flag is true while a contact can still end the run and turns false once one has; the
    // continue test below sees it set again.
    EXPECT_FALSE(Bird()->isGameOver) << "the bird is disarmed";
    EXPECT_TRUE(Showing<Panel_GameOverBird>());
    // The argument true is needed here because the view being looked for is inactive.
    EXPECT_FALSE(FindFirst<Panel_InGameBird>(true)->sceneObject()->activeSelf())
        << "the in-game view is hidden";
}

TEST(Wingtap, ARewardedContinueReturnsTheBirdHoldsItAndCountsDown) {
    TestApp app(AtScene(3));
    ScriptedAds();
    StartRun(app);
    // Taken now, since the continue has to put the bird back on exactly this spot.
    const Vector3 start = Bird()->startPos;
    // A short hold keeps the frame count below easy to follow.
    Bird()->duration = 2;
    for (int i = 0; i < 40; ++i) wingtap_test::Fly();
    DieNow(app);
    const int points = Manager()->scoreBird;
    auto* view = GameOver();
    ASSERT_TRUE(app.Until([] { return AdService::IsRewardedVideoAvailable(); }, 2));
    ASSERT_TRUE(app.Press("replayButton"));
    ASSERT_EQ(AdService::showing(), AdKind::RewardedVideo);
    EXPECT_TRUE(app.log().Contains("[Dummy] SendRewardedAdCallEvent"));
    EXPECT_TRUE(app.log().Contains("[Dummy] SendAdShowCustomEvent - AdType: rewarded_video, Level: 0, Difficulty: "
                                   "normal, Where: not_specified"));
    AdService::CloseAd();
    // This wait ends on the first frame of the hold. With a duration of 2, one more frame leaves
    // the run held and the next makes it live: three frames, which is duration + 1.
    ASSERT_TRUE(app.Until([view] { return view->countdown->activeSelf(); }, 1));
    EXPECT_TRUE(app.log().Contains("[Dummy] SendAdCompleteCustomEvent - AdType: rewarded_video"));

    EXPECT_FALSE(view->banner->activeSelf());
    EXPECT_EQ(Bird()->transform()->position(), start);
    EXPECT_TRUE(Bird()->thisRigidbody->isKinematic());
    EXPECT_FALSE(Manager()->isPlay);
    app.Frames(1);
    EXPECT_FALSE(Manager()->isPlay);
    app.Frames(1);
    EXPECT_TRUE(Manager()->isPlay) << "live after duration + 1 frames";
    EXPECT_FALSE(Bird()->thisRigidbody->isKinematic());
    EXPECT_EQ(Manager()->scoreBird, points);

    Bird()->SetIsJumping(true);
    KillerOnBird("EarlyPipe");
    // The checks fall at 0.5, 1.05, 2.05 and 3.05 seconds. Each of the later ones lies just past a
    // whole second, where the label has already stepped to 2, 1 and 0.
    app.Seconds(0.5f);
    EXPECT_TRUE(Manager()->isPlay) << "contact is harmless for a second";
    EXPECT_EQ(view->textCountdown->text, "3");
    app.Seconds(0.55f);
    EXPECT_EQ(view->textCountdown->text, "2");
    // Keep the bird up and clear of pipes while the countdown runs on.
    Bird()->thisRigidbody->SetIsKinematic(true);
    // Removed so that contact with this box cannot end the run before the count reaches 0.
    for (auto* killer : FindAll<GameOverBird>())
        if (killer->sceneObject()->name == "EarlyPipe") Destroy(killer->sceneObject());
    app.Seconds(1.0f);
    EXPECT_EQ(view->textCountdown->text, "1");
    EXPECT_TRUE(Showing<Panel_GameOverBird>());
    app.Seconds(1.0f);
    EXPECT_EQ(view->textCountdown->text, "0");
    EXPECT_TRUE(Showing<Panel_InGameBird>());
    EXPECT_FALSE(view->sceneObject()->activeSelf());
    EXPECT_TRUE(Bird()->isGameOver) << "armed again";

    Bird()->SetIsJumping(true);
    KillerOnBird("LatePipe");
    ASSERT_TRUE(app.Until([] { return !Manager()->isPlay; }, 1)) << "after the grace a pipe kills";
    app.Frames(2);
    // Comparing pointers shows that the second death reopened the same view, so texts left from
    // the first showing would still be there if they were not refreshed.
    EXPECT_EQ(GameOver(), view) << "the pooled view is reused";
    EXPECT_EQ(view->score->text, std::to_string(Manager()->scoreBird)) << "labels are fresh on each showing";
}

// From a death to the continue's count: the ad watched, the bird live again behind the view.
Panel_GameOverBird* ContinueAfterDeath(TestApp& app) {
    DieNow(app);
    // FindAll returns a list of its own, so destroying objects while walking through it is fine.
    // The box has to go, or the returned bird could meet it again.
    for (auto* killer : FindAll<GameOverBird>())
        if (killer->sceneObject()->name == "Killer") Destroy(killer->sceneObject());
    auto* view = GameOver();
    // EXPECT and not ASSERT, because an ASSERT can be used only in a function that returns void.
    EXPECT_TRUE(app.Until([] { return AdService::IsRewardedVideoAvailable(); }, 2));
    // Waits out the first quarter second, in which the view ignores taps.
    app.Seconds(0.3f);
    EXPECT_TRUE(app.Press("replayButton"));
    AdService::CloseAd();
    EXPECT_TRUE(app.Until([] { return Manager()->isPlay; }, 1));
    return view;
}

TEST(Wingtap, ADeathDuringTheContinueCountShowsTheGameOverButtonsAgain) {
    TestApp app(AtScene(3));
    ScriptedAds();
    StartRun(app);
    auto* view = ContinueAfterDeath(app);
    ASSERT_TRUE(view->countdown->activeSelf());
    // No input at all: the bird falls, lies on the ground through its grace second, and the next
    // pipe reaches it while the count runs.
    ASSERT_TRUE(app.Until([] { return !Manager()->isPlay; }, 2.9f));
    app.Frames(2);
    EXPECT_TRUE(Showing<Panel_GameOverBird>());
    EXPECT_FALSE(view->countdown->activeSelf()) << "the count ended with the run";
    EXPECT_TRUE(view->banner->activeSelf()) << "the buttons are back";
    // Longer than a whole count, so one left running from the first continue would have reached
    // its end and closed the view by now.
    app.Seconds(3.5f);
    EXPECT_TRUE(Showing<Panel_GameOverBird>()) << "no stale count closes the view later";
    EXPECT_TRUE(view->banner->activeSelf());
    ASSERT_TRUE(app.Press("resetButton"));
    app.Frames(3);
    EXPECT_TRUE(Showing<Panel_TapBird>());
}

TEST(Wingtap, TapsDuringTheContinueCountFlyTheBird) {
    TestApp app(AtScene(3));
    ScriptedAds();
    StartRun(app);
    auto* view = ContinueAfterDeath(app);
    // Ten frames let the bird start sinking, so upward speed afterwards can be put down to the
    // tap.
    app.Frames(10);
    const float before = Bird()->transform()->position().y;
    wingtap_test::Tap();
    app.Frames(4);
    EXPECT_GT(Bird()->thisRigidbody->velocity().y, 0.0f) << "a tap during the count flaps";
    EXPECT_GT(Bird()->transform()->position().y, before - 0.2f);
    EXPECT_TRUE(view->countdown->activeSelf()) << "the tap does not touch the view's buttons";
    // A player who keeps flying through the count gets the in-game view back.
    for (int frames = 0; frames < 60 * 3 && !Showing<Panel_InGameBird>();) frames += wingtap_test::Fly();
    EXPECT_TRUE(Showing<Panel_InGameBird>() || Showing<Panel_GameOverBird>());
    // The pilot may also crash on the way. That end is accepted too, as long as the buttons are
    // back.
    if (Showing<Panel_GameOverBird>()) {
        EXPECT_TRUE(view->banner->activeSelf());
    }
}

TEST(Wingtap, AFlapJustAfterACrashNeverClicksTheContinue) {
    TestApp app(AtScene(3));
    ScriptedAds();
    StartRun(app);
    // A finger goes down for a flap, and the bird crashes before it lifts.
    const Vector2 held(180, 640 - 420);
    Input::FeedPointerMove(0, held);
    Input::FeedPointerDown(0, held);
    Bird()->SetIsJumping(true);
    KillerOnBird("Killer");
    ASSERT_TRUE(app.Until([] { return !Manager()->isPlay; }, 1));
    // The ad is ready and, after the pause below, the first quarter second is over. The early
    // start of the press is then the one reason left for the button to do nothing.
    ASSERT_TRUE(app.Until([] { return AdService::IsRewardedVideoAvailable(); }, 1));
    ASSERT_TRUE(Showing<Panel_GameOverBird>());
    app.Seconds(0.4f);
    // It lifts over CONTINUE: the press began before the view was there.
    const Vector2 centre =
        ScreenQuad::Of(*dynamic_cast<RectTransform*>(GameOver()->replayButton->transform())).center();
    Input::FeedPointerMove(0, centre);
    app.Frames(1);
    Input::FeedPointerUp(0, centre);
    app.Frames(2);
    EXPECT_NE(AdService::showing(), AdKind::RewardedVideo) << "a press from before the view";

    // The next crash, and the player's next flaps land on CONTINUE within a quarter second.
    app.Restart(AtScene(3));
    // The ads are scripted again because the app has been restarted.
    ScriptedAds();
    StartRun(app);
    Bird()->SetIsJumping(true);
    KillerOnBird("Killer");
    ASSERT_TRUE(app.Until([] { return !Manager()->isPlay; }, 1));
    // No extra frames after the death: the tap has to land while the view is still new. The second
    // one follows a tenth of a second later.
    ASSERT_TRUE(app.TapOn("replayButton"));
    app.Seconds(0.1f);
    ASSERT_TRUE(app.TapOn("replayButton"));
    app.Frames(2);
    EXPECT_NE(AdService::showing(), AdKind::RewardedVideo) << "taps in the view's first quarter second";
    EXPECT_TRUE(Showing<Panel_GameOverBird>());

    // Together with the pauses and frames above, this takes the view past its quarter second. That
    // the third tap opens the ad also shows that the first two did not fail for want of one.
    app.Seconds(0.1f);
    ASSERT_TRUE(app.TapOn("replayButton"));
    app.Frames(1);
    EXPECT_EQ(AdService::showing(), AdKind::RewardedVideo) << "a later tap works at once";
}

TEST(Wingtap, ASkippedAdLeavesTheGameOverView) {
    TestApp app(AtScene(3));
    ScriptedAds();
    StartRun(app);
    DieNow(app);
    ASSERT_TRUE(app.Until([] { return AdService::IsRewardedVideoAvailable(); }, 2));
    ASSERT_TRUE(app.Press("replayButton"));
    AdService::SkipAd();
    // Two seconds would be enough for a wrongly granted continue to show its countdown or bring
    // the run back to life.
    app.Seconds(2);
    EXPECT_TRUE(Showing<Panel_GameOverBird>());
    EXPECT_FALSE(Manager()->isPlay);
    EXPECT_FALSE(GameOver()->countdown->activeSelf());
    EXPECT_TRUE(GameOver()->banner->activeSelf());
}

TEST(Wingtap, ReloadsShowTheTapViewAndHomeShowsTheHomeViewOnTheNextVisit) {
    TestApp app(AtScene(3));
    StartRun(app);
    DieNow(app);
    ASSERT_TRUE(app.Press("resetButton"));
    app.Frames(3);
    EXPECT_EQ(ActiveScene(), 3);
    // The static isInGame flag outlives a reset and is cleared on the way home, matching the two
    // views: tap after a reset, home on the next visit.
    EXPECT_TRUE(Showing<Panel_TapBird>()) << "a reset goes straight to the tap view";
    EXPECT_EQ(Manager()->scoreBird, 0);

    StartRun(app);
    ASSERT_TRUE(app.Press("buttonReplay"));
    app.Frames(3);
    EXPECT_TRUE(Showing<Panel_TapBird>()) << "so does the in-game replay";

    StartRun(app);
    DieNow(app);
    ASSERT_TRUE(app.Press("homeButton"));
    ASSERT_TRUE(app.Until([] { return ActiveScene() == 1; }, 2));
    EXPECT_FALSE(UIsManager::isInGame);
    EXPECT_EQ(FindFirst<WTAudioManager>(), nullptr) << "the game's sound manager goes with it";
    ASSERT_TRUE(app.Press("buttonWingtap"));
    ASSERT_TRUE(app.Until([] { return ActiveScene() == 3; }, 3));
    EXPECT_TRUE(app.Until([] { return Showing<Panel_HomeBird>(); }, 1));
}

float Gap(const Pipes& pair) {
    // Measures between the two parts' positions, not the open space between their edges; the test
    // uses it only as a ratio to an untouched pair.
    return pair.pipeTop->transform()->position().y - pair.pipeBottom->transform()->position().y;
}

TEST(Wingtap, TheFirstPairsAreWidenedAndAContinueDoesNotRestartTheSequence) {
    TestApp app(AtScene(3));
    ScriptedAds();
    auto* spawner = FindFirst<PipeManager>();
    // Called before the run starts, so it must neither add a pair nor use up a place in the
    // widening sequence.
    spawner->CallMethod("Spawn");
    EXPECT_TRUE(FindAll<Pipes>().empty()) << "no pair while the run is not live";
    StartRun(app);
    // Stops the timed spawning, so that the sequence moves on only through the test's own calls.
    spawner->StopSpawnPipe();
    // An unwidened pair taken straight from the prefab sets the scale. It stands at x 50, far from
    // the bird.
    const float base = Gap(*Instantiate<Pipes>(spawner->pipe, Vector3(50, 0, 0), Quaternion::identity));

    std::vector<float> factors;
    auto spawnOne = [&] {
        // The spawned pair is told apart by comparing the lists before and after. If nothing
        // spawns, no factor is added and the size check below fails.
        const auto before = FindAll<Pipes>();
        spawner->Spawn();
        for (Pipes* pair : FindAll<Pipes>())
            if (std::find(before.begin(), before.end(), pair) == before.end())
                factors.push_back(Gap(*pair) / base);
    };
    // Three pairs before the death and nine after it. The fourth must still be 1.5 wide and the
    // fifth 1.25; a sequence restarted by the continue would give four more at 1.5.
    for (int i = 0; i < 3; ++i) spawnOne();
    DieNow(app);
    ASSERT_TRUE(app.Until([] { return AdService::IsRewardedVideoAvailable(); }, 2));
    ASSERT_TRUE(app.Press("replayButton"));
    AdService::CloseAd();
    ASSERT_TRUE(app.Until([] { return Manager()->isPlay; }, 1));
    for (int i = 0; i < 9; ++i) spawnOne();

    const std::vector<float> expected = {1.5f, 1.5f, 1.5f, 1.5f, 1.25f, 1.25f, 1.25f, 1.25f, 1.25f, 1, 1, 1};
    // Has to be an ASSERT, because the loop below indexes both lists up to this length.
    ASSERT_EQ(factors.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(factors[i], expected[i], 1e-4) << "pair " << i + 1;
    EXPECT_EQ(app.log().Count("Hello and good day! 5"), 5);
    EXPECT_TRUE(spawner->isDefaultPipe);
}

TEST(Wingtap, TiltFollowsTheVerticalSpeed) {
    TestApp app(AtScene(3));
    const PlayerBird* bird = Bird();
    struct Case {
        float vy;
        float degrees;
    };
    // Near zero the tilt is the speed plus 2, so -4 gives -2. At 10 and -20 that sum would be 12
    // and -18, but 30 and -90 are expected, so one straight line does not describe the rule.
    for (const Case c : {Case{-2, 0}, Case{0, 2}, Case{-4, -2}, Case{10, 30}, Case{-20, -90}})
        EXPECT_FLOAT_EQ(bird->TiltFor(c.vy), c.degrees) << "vy " << c.vy;
}

std::vector<std::string> PlayedLog(int seed) {
    TestApp app(AtScene(3, seed));
    StartRun(app);
    // Ends at the crash or after 60 x 20 = 1200 frames, whichever comes first, so that a pilot who
    // never crashes still finishes.
    for (int frames = 0; frames < 60 * 20 && Manager()->isPlay;) frames += wingtap_test::Fly();
    // Half a second more collects the lines written after the death.
    app.Frames(30);
    return app.log().texts();
}

TEST(Wingtap, TheSameSeedAndPlayerGiveTheSameLog) {
    const auto first = PlayedLog(42);
    const auto second = PlayedLog(42);
    EXPECT_EQ(first, second);
    // Two nearly empty logs would also be equal; this makes sure that something was played.
    EXPECT_GT(first.size(), 5u);
}

}  // namespace
