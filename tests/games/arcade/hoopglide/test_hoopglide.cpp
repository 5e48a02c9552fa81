// The hoop game as a player meets it: the views from the hub to the run, combo scoring, the two
// ways to die, the interstitial pacing, the rewarded continue (watched and skipped), reloads and
// the way home, driven headless with a scripted player.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ads/AdsGameManager.h"
#include "app/NumScene.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/services/AdService.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Ui.h"
#include "framework/KVXSoundManagement.h"
#include "framework/KVXWindow.h"
#include "games/arcade/hoopglide/CameraDunk.h"
#include "games/arcade/hoopglide/HGAudioManager.h"
#include "games/arcade/hoopglide/MapGenerator.h"
#include "games/arcade/hoopglide/Panel_GameOverDunk.h"
#include "games/arcade/hoopglide/Panel_HomeDunk.h"
#include "games/arcade/hoopglide/Panel_InGameDunk.h"
#include "games/arcade/hoopglide/Panel_ShopDunk.h"
#include "games/arcade/hoopglide/Panel_StageDunk.h"
#include "games/arcade/hoopglide/ScoreDunk.h"
#include "tests/games/arcade/hoopglide/HoopglidePilot.h"
#include "tests/support/ScreenRects.h"
#include "tests/support/TestApp.h"

using namespace engine;
using testing_support::TestApp;
using namespace Hoopglide;
using hoopglide_test::Manager;
using hoopglide_test::Player;

namespace {

// Moments either side of the unlock moment of resources/unlock_date.json.
constexpr const char* kBeforeUnlock = "2027-01-15T12:00:00Z";
constexpr const char* kAfterUnlock = "2027-03-01T00:00:00Z";
constexpr int kScene = static_cast<int>(NumScene::HoopglideScene);

// Fixes the clock and the random seed along with the scene, so a run does not depend on the day or
// the launch. The defaults stand before the unlock date, where interstitials are paced by the
// game-over count.
TestApp::Settings AtScene(int scene, const char* now = kBeforeUnlock, int seed = 1) {
    TestApp::Settings settings;
    settings.options.scene = std::to_string(scene);
    settings.options.seed = seed;
    settings.options.now = now;
    return settings;
}

// Everything resolves at the next dispatch and nothing closes by itself.
void ScriptedAds() {
    // With autoClose off, a test has to end the ad itself: CloseAd leads to the reward, SkipAd
    // does not. The tests call this before StartRun, so the new timing is in place when the run
    // begins.
    AdBehaviour behaviour;
    behaviour.loadSeconds = 0;
    behaviour.autoClose = false;
    AdService::SetBehaviour(behaviour);
}

int ActiveScene() {
    return Scenes::GetActiveScene().buildIndex;
}

// First view of type V that is active together with its parents, or null when there is none. The
// activity check matters because a hidden view may still exist in the scene.
template <class V>
V* Shown() {
    for (V* view : FindAll<V>())
        if (view->sceneObject()->activeInHierarchy()) return view;
    return nullptr;
}

template <class V>
bool Showing() {
    return Shown<V>() != nullptr;
}

// The four hoops in the map's present order, nearest first. Recycling rotates the obstacle slots,
// so a second call may put another hoop at index 0; keep the returned vector or a pointer to
// follow one particular hoop.
std::vector<TorusDunk*> Hoops() {
    auto* map = FindFirst<MapGenerator>();
    return {map->obstacle1->GetComponent<TorusDunk>(), map->obstacle2->GetComponent<TorusDunk>(),
            map->obstacle3->GetComponent<TorusDunk>(), map->obstacle4->GetComponent<TorusDunk>()};
}

float X(const Component* c) {
    return c->transform()->position().x;
}

// From the home view to a live run.
void StartRun(TestApp& app) {
    // A failed ASSERT leaves this helper only, and the calling test goes on with its next line.
    // The same holds for the other helpers that assert.
    ASSERT_TRUE(app.Until([] { return Showing<Panel_HomeDunk>(); }, 2));
    app.Frames(2);
    ASSERT_TRUE(app.Press("buttonPlay"));
    // The in-game view counts one second before it sets the play flag, so the limit of 1.5 seconds
    // leaves half a second to spare.
    ASSERT_TRUE(app.Until([] { return Manager()->isPlay; }, 1.5f));
}

// No taps: the character falls onto the ground.
void FallToTheGround(TestApp& app) {
    // Also fine when the game is already over: the condition then holds at once. The two frames
    // that follow let the game-over view come up before a test looks for it.
    ASSERT_TRUE(app.Until([] { return Manager()->isGameOver; }, 5));
    app.Frames(2);
}

// Taps to stay well above the next hoop, so it passes beneath without being entered.
void FlyOverAHoop(TestApp& app) {
    // Bounded at 480 frames, eight seconds at 60 a second, so a miss that goes undetected fails
    // the assertion below rather than looping forever. A tap steps two frames and is counted as
    // two.
    for (int frames = 0; frames < 60 * 8 && !Manager()->isGameOver;) {
        PlayerDunk* player = Player();
        const float hoopY = hoopglide_test::TargetHeight(X(player));
        // Taps only below 2.2 units over the hoop and only when not already climbing at 1 or more,
        // which keeps the character above the opening without stacking one flap on another.
        if (player->transform()->position().y < hoopY + 2.2f && player->thisRigidbody->velocity().y < 1.0f) {
            hoopglide_test::Tap();
            frames += 2;
        } else {
            app.Frames(1);
            ++frames;
        }
    }
    ASSERT_TRUE(Manager()->isGameOver);
    app.Frames(2);
}

// A collision report as the rim of `hoop` would receive it from the character.
Collision2D RimContact() {
    // Only the character's object and collider are filled in. The report goes straight to the
    // hoop's handler, so no real contact has to be flown.
    Collision2D contact;
    contact.sceneObject = Player()->sceneObject();
    contact.collider = Player()->GetComponent<CircleCollider2D>();
    return contact;
}

// Scores a hoop by calling its overlap handler with the character's collider. The character need
// not be near the hoop, which makes the combo sums exact and independent of the flight.
void Pass(TorusDunk* hoop) {
    hoop->OnOverlapBegin2D(Player()->GetComponent<CircleCollider2D>());
}

}  // namespace

// Starts in the hub rather than in the game's scene, with the clock after the unlock date, and
// follows the whole path through real button presses. The run itself is flown by the scripted
// player, so its hoops are scored by physics and not by Pass.
TEST(Hoopglide, FromTheHubThroughTheHomeViewToAScoringRunAndBackHome) {
    TestApp app(AtScene(static_cast<int>(NumScene::MainScene), kAfterUnlock));
    app.Frames(3);
    ASSERT_TRUE(app.Press("buttonHoopglide"));
    ASSERT_TRUE(app.Until([] { return ActiveScene() == kScene; }, 3));
    ASSERT_TRUE(app.Until([] { return Showing<Panel_HomeDunk>(); }, 1));
    EXPECT_TRUE(app.log().Contains("VIEW: Panel_HomeDunk"));
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);

    // The character hangs still until the in-game view has counted its second.
    const Vector3 start = Player()->transform()->position();
    app.Seconds(1);
    EXPECT_EQ(Player()->transform()->position(), start);
    EXPECT_TRUE(Player()->thisRigidbody->isKinematic());
    ASSERT_TRUE(app.Press("buttonPlay"));
    app.Frames(2);
    EXPECT_TRUE(Showing<Panel_InGameDunk>());
    EXPECT_FALSE(Showing<Panel_HomeDunk>());
    // Together with the two frames above this makes 57 frames, 0.95 seconds at 60 a second: just
    // short of the countdown's end. The next wait then allows 0.2 seconds for the flag to turn,
    // which pins the delay from both sides.
    app.Frames(55);
    EXPECT_FALSE(Manager()->isPlay);
    ASSERT_TRUE(app.Until([] { return Manager()->isPlay; }, 0.2f));
    EXPECT_FALSE(Player()->thisRigidbody->isKinematic());

    ASSERT_TRUE(hoopglide_test::FlyUntil([] { return Player()->score >= 6; }, 30))
        << "the scripted player scores";
    // The total is read back because it can jump past 6: clean passes add 2, 3 and 4, giving 2, 5
    // and then 9.
    const int points = Player()->score;
    EXPECT_EQ(Prefs::GetInt(ScoreDunk::kHighScoreKey), points);
    EXPECT_EQ(FindFirst<ScoreDunk>()->textScore->text, std::to_string(points));
    EXPECT_FALSE(Manager()->isGameOver);

    ASSERT_TRUE(app.Press("buttonMain"));
    ASSERT_TRUE(app.Until([] { return ActiveScene() == static_cast<int>(NumScene::MainScene); }, 1));
    app.Frames(2);
    // Going home must remove the game's audio objects, or they would live on in the hub.
    EXPECT_EQ(FindFirst<HGAudioManager>(true), nullptr);
    EXPECT_EQ(KVXSoundManagement::instance(), nullptr);
}

TEST(Hoopglide, CleanPassesInARowScoreMoreAndARimTouchStartsTheComboAgain) {
    TestApp app(AtScene(kScene));
    StartRun(app);
    std::vector<TorusDunk*> hoops = Hoops();
    ScoreDunk* score = FindFirst<ScoreDunk>();

    // A clean pass raises the combo first and then adds it. From a combo of 1 the three passes add
    // 2, 3 and 4, so the score reads 2, 5 and 9.
    Pass(hoops[0]);
    EXPECT_EQ(Player()->score, 2);
    Pass(hoops[1]);
    EXPECT_EQ(Player()->score, 5);
    Pass(hoops[2]);
    EXPECT_EQ(Player()->score, 9);
    EXPECT_TRUE(hoops[0]->gotPoint);
    EXPECT_FALSE(hoops[0]->touchedBad);

    // The rim touch drops the combo to 1 and marks the hoop. Passing a marked hoop does not raise
    // the combo, so it adds just 1: 9 becomes 10.
    hoops[3]->OnContactBegin2D(RimContact());
    EXPECT_EQ(Player()->combo, 1);
    EXPECT_TRUE(hoops[3]->touchedBad);
    Pass(hoops[3]);
    EXPECT_EQ(Player()->score, 10);

    // The first hoop again, ready for reuse as a recycled hoop would be.
    hoops[0]->gotPoint = false;
    hoops[0]->touchedBad = false;
    // Clean again, so the combo climbs from 1 to 2 and 10 becomes 12. Had the rim touch not reset
    // it, this pass would have added more.
    Pass(hoops[0]);
    EXPECT_EQ(Player()->score, 12);
    EXPECT_EQ(score->textScore->text, "12");
    EXPECT_EQ(Prefs::GetInt(ScoreDunk::kHighScoreKey), 12);
    EXPECT_EQ(score->highScore, 12);
}

TEST(Hoopglide, EnteringTheSameOpeningTwiceScoresBothEntries) {
    TestApp app(AtScene(kScene));
    StartRun(app);
    TorusDunk* hoop = Hoops()[0];
    Pass(hoop);
    Pass(hoop);
    // The first entry raises the combo to 2 and adds it; the second, still clean, raises it to 3.
    EXPECT_EQ(Player()->score, 5);
    int marks = 0;
    // Searching backwards from position 0 can only match at the start of the line, so this is a
    // prefix test and whatever follows the prefix may vary.
    for (const std::string& line : app.log().texts()) marks += line.rfind("gotPoint True", 0) == 0 ? 1 : 0;
    EXPECT_EQ(marks, 1) << "only the first entry marks the hoop";
}

// No run is started here: the map places and recycles its hoops while the home view is still up,
// which lets the character be moved by hand without gravity or a game over getting in the way.
TEST(Hoopglide, HoopsStandSixApartAheadOfTheCharacterAndTheNearestMovesToTheEnd) {
    TestApp app(AtScene(kScene));
    app.Frames(3);
    auto* map = FindFirst<MapGenerator>();
    const float px = X(Player());
    // Taken before the recycling, so these pointers keep naming the same hoops after the map's
    // slots have rotated.
    std::vector<TorusDunk*> hoops = Hoops();
    for (int i = 0; i < 4; ++i) {
        // With the character at px the hoops stand at px + 10, 16, 22 and 28.
        EXPECT_FLOAT_EQ(X(hoops[i]), px + 10.0f + 6.0f * static_cast<float>(i));
        const Vector3 at = hoops[i]->transform()->position();
        EXPECT_GE(at.y, map->minObstacleY);
        EXPECT_LE(at.y, map->maxObstacleY);
        const float turn = hoops[i]->transform()->localEulerAngles().y;
        EXPECT_GE(turn, map->minObstacleRotation - 0.01f);
        EXPECT_LE(turn, map->maxObstacleRotation + 0.01f);
    }
    // Past the second hoop (and clear of every miss window): the first one moves 6 beyond the fourth.
    Player()->transform()->SetPosition(Vector3(X(hoops[1]) + 0.5f, 0.5f, 0));
    app.Frames(1);
    EXPECT_EQ(map->obstacle1.get(), hoops[1]->sceneObject());
    EXPECT_EQ(map->obstacle2.get(), hoops[2]->sceneObject());
    EXPECT_EQ(map->obstacle3.get(), hoops[3]->sceneObject());
    EXPECT_EQ(map->obstacle4.get(), hoops[0]->sceneObject());
    // The fourth hoop stood at px + 28, and 6 more gives px + 34.
    EXPECT_FLOAT_EQ(X(hoops[0]), px + 34.0f);
    EXPECT_FALSE(Manager()->isGameOver);
}

TEST(Hoopglide, TouchingTheGroundEndsTheRunOnceAndShowsTheScores) {
    TestApp app(AtScene(kScene));
    // Stored before the run starts, so the score keeper meets an existing best of 7 that a run of
    // 0 points cannot beat.
    Prefs::SetInt(ScoreDunk::kHighScoreKey, 7);
    StartRun(app);
    // The count is compared with its value before the death, so the test does not rely on where
    // the counter starts.
    const int before = AdsGameManager::countAds;
    FallToTheGround(app);
    EXPECT_FALSE(Manager()->isPlay);
    EXPECT_TRUE(Player()->GameOver());
    ASSERT_TRUE(Showing<Panel_GameOverDunk>());
    EXPECT_TRUE(Showing<Panel_InGameDunk>()) << "the in-game view stays beneath";
    EXPECT_EQ(AdsGameManager::countAds, before + 1);
    auto* view = Shown<Panel_GameOverDunk>();
    EXPECT_EQ(view->score->text, "0");
    EXPECT_EQ(view->highScore->text, "7");
    EXPECT_EQ(Prefs::GetInt(ScoreDunk::kHighScoreKey), 7) << "a lower score never replaces the best";

    // Lying on the ground, the world stays stopped and nothing ends twice.
    const float cameraX = X(FindFirst<CameraDunk>());
    // The tap and two more seconds on the ground give a second game over its chance to happen; the
    // ad count, the camera and the view's log line would each give it away.
    hoopglide_test::Tap();
    app.Seconds(2);
    EXPECT_EQ(AdsGameManager::countAds, before + 1);
    EXPECT_EQ(X(FindFirst<CameraDunk>()), cameraX);
    EXPECT_EQ(app.log().Count("VIEW: Hoopglide.Panel_GameOverDunk"), 1);
}

TEST(Hoopglide, TheRunsScoreStaysWholeAboveTheGameOverCard) {
    for (const int height : {640, 780}) {
        SCOPED_TRACE("360x" + std::to_string(height));
        TestApp app(AtScene(kScene));
        // Resized before the run starts, so the views opened during the run meet the new height.
        // Each height gets an app of its own.
        Screen::SetSize(360, height);
        StartRun(app);
        FallToTheGround(app);
        ASSERT_TRUE(Showing<Panel_GameOverDunk>());
        // In these rectangles y grows upward: the label's yMin is its lower edge and the card's
        // yMax its upper one, so they may touch but not overlap.
        const Rect score = testing_support::ScreenRect(*app.Find("textScore"));
        const Rect card = testing_support::ScreenRect(
            *Shown<Panel_GameOverDunk>()->transform()->Find("Card")->sceneObject());
        EXPECT_GE(score.yMin(), card.yMax()) << "the score's label ends above the card";
        EXPECT_LE(score.yMax(), static_cast<float>(height)) << "and on screen";
    }
}

TEST(Hoopglide, FlyingPastAHoopWithoutEnteringItEndsTheRunInMidAir) {
    TestApp app(AtScene(kScene));
    StartRun(app);
    FlyOverAHoop(app);
    EXPECT_EQ(app.log().Count("Game Over!"), 1);
    int misses = 0;
    for (const std::string& line : app.log().texts())
        misses += line.rfind("gotPoint False player ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(misses, 1);
    EXPECT_TRUE(Player()->GameOver());
    EXPECT_TRUE(Manager()->isPlay) << "only the ground clears the play flag";
    EXPECT_GT(Player()->transform()->position().y, -3.0f) << "it ended in the air";
    ASSERT_TRUE(Showing<Panel_GameOverDunk>());
    // A dead character ignores taps.
    const float vy = Player()->thisRigidbody->velocity().y;
    hoopglide_test::Tap();
    // An accepted tap would push the velocity up, while a falling body can only keep or lose speed
    // along y.
    EXPECT_LE(Player()->thisRigidbody->velocity().y, vy);
}

TEST(Hoopglide, ADeadCharacterDriftingThroughAHoopScoresNothing) {
    // A miss in mid-air, and a fall to the ground.
    const std::vector<std::function<void(TestApp&)>> deaths = {FlyOverAHoop, FallToTheGround};
    for (std::size_t i = 0; i < deaths.size(); ++i) {
        SCOPED_TRACE(i == 0 ? "a missed hoop" : "the ground");
        TestApp app(AtScene(kScene));
        StartRun(app);
        // A point first, so the score shown is not the starting one.
        Pass(Hoops()[0]);
        // The first hoop is already marked as passed, so flying over it ends nothing and the
        // mid-air death comes from a later one.
        deaths[i](app);
        const int shown = Player()->score;
        auto* view = Shown<Panel_GameOverDunk>();
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->score->text, std::to_string(shown));

        // The body drifts on and passes through the openings ahead of it.
        for (TorusDunk* hoop : Hoops())
            if (!hoop->gotPoint) Pass(hoop);
        // A further second lets a late update reach the label, the stored best or the card before
        // they are compared with the score at death.
        app.Seconds(1);
        EXPECT_EQ(Player()->score, shown) << "no point counts after the game is over";
        EXPECT_EQ(FindFirst<ScoreDunk>()->textScore->text, std::to_string(shown));
        EXPECT_EQ(Prefs::GetInt(ScoreDunk::kHighScoreKey), shown) << "the stored best is the score shown";
        EXPECT_EQ(view->score->text, std::to_string(shown));
    }
}

TEST(Hoopglide, ARewardedContinueAfterAMissHoldsTheWorldForASecondThenFliesOnPastThatHoop) {
    TestApp app(AtScene(kScene));
    ScriptedAds();
    StartRun(app);
    // One clean pass first, so the continue is seen to keep the score and combo.
    ASSERT_TRUE(hoopglide_test::FlyUntil([] { return Player()->score > 0; }, 10));
    FlyOverAHoop(app);
    const int points = Player()->score;
    const int combo = Player()->combo;
    // Looks from 3 units behind the character, since the missed hoop no longer counts as ahead.
    // With the character at 20 and the hoop at 17.5, the search starts at 17 and finds it, while
    // the previous hoop, 6 units back at 11.5, is skipped.
    TorusDunk* missed = hoopglide_test::NextHoop(X(Player()) - 3.0f);
    ASSERT_NE(missed, nullptr);
    ASSERT_FALSE(missed->gotPoint);

    // The button is pressed only once a video is loaded; with a load time of zero that takes until
    // the next dispatch.
    ASSERT_TRUE(app.Until([] { return AdService::IsRewardedVideoAvailable(); }, 2));
    ASSERT_TRUE(app.Press("buttonReshowAds"));
    ASSERT_TRUE(app.Until([] { return AdService::showing() == AdKind::RewardedVideo; }, 1));
    AdService::CloseAd();
    Vector3 before = Player()->transform()->position();
    // The reward answer arrives some frames after the ad closes, and the character may drift
    // meanwhile. Refreshing the position before each frame leaves the last one before the continue
    // moved the character.
    for (int i = 0; i < 30 && !app.log().Contains("Show Ads Reward"); ++i) {
        before = Player()->transform()->position();
        app.Frames(1);
    }
    ASSERT_TRUE(app.log().Contains("Show Ads Reward"));
    const Vector3 after = Player()->transform()->position();
    // One unit back from where it was (plus at most the frame it still drifted before the answer).
    EXPECT_NEAR(after.x, before.x - 1.0f, 0.15f);
    // Even after the step back the character is still beyond the missed hoop, so it cannot be
    // flown through again, and the hoop has to be marked as passed or it would end the run once
    // more.
    EXPECT_GT(after.x - X(missed), 1.0f);
    EXPECT_FLOAT_EQ(after.y, Player()->startPos.y);
    EXPECT_FALSE(Showing<Panel_GameOverDunk>());
    EXPECT_TRUE(missed->gotPoint) << "the hoop already behind counts as passed";
    EXPECT_EQ(Player()->score, points);
    EXPECT_EQ(Player()->combo, combo);

    // Held for one second: character, camera and hoops stand still.
    const float cameraX = X(FindFirst<CameraDunk>());
    const float nearestX = X(Hoops()[0]);
    // 50 frames are about 0.83 seconds, inside the one-second hold. The game-over flag stays set
    // during it and clears at its end, which the wait below allows 0.3 seconds for.
    app.Frames(50);
    EXPECT_TRUE(Manager()->isGameOver);
    EXPECT_TRUE(Player()->thisRigidbody->isKinematic());
    EXPECT_EQ(Player()->transform()->position(), after);
    EXPECT_EQ(X(FindFirst<CameraDunk>()), cameraX);
    EXPECT_EQ(X(Hoops()[0]), nearestX);
    ASSERT_TRUE(app.Until([] { return !Manager()->isGameOver; }, 0.3f));
    EXPECT_TRUE(Manager()->isPlay);
    EXPECT_FALSE(Player()->GameOver());
    EXPECT_FALSE(Player()->thisRigidbody->isKinematic());

    // Flying on past the missed hoop ends nothing; once 4 units beyond, it is ready for reuse.
    const int deaths = app.log().Count("Game Over!");
    // The target of 4.5 units lies just past the 4 at which the hoop's mark is cleared. FlyUntil
    // also returns when the run ends, so the check after it tells the two apart.
    hoopglide_test::FlyUntil([missed] { return X(Player()) > X(missed) + 4.5f; }, 5);
    EXPECT_FALSE(Manager()->isGameOver);
    EXPECT_EQ(app.log().Count("Game Over!"), deaths);
    EXPECT_FALSE(missed->gotPoint);
}

TEST(Hoopglide, ASkippedRewardedAdLeavesTheGameOverView) {
    TestApp app(AtScene(kScene));
    ScriptedAds();
    StartRun(app);
    FallToTheGround(app);
    ASSERT_TRUE(app.Until([] { return AdService::IsRewardedVideoAvailable(); }, 2));
    ASSERT_TRUE(app.Press("buttonReshowAds"));
    ASSERT_TRUE(app.Until([] { return AdService::showing() == AdKind::RewardedVideo; }, 1));
    AdService::SkipAd();
    // Ten frames give a reward wrongly granted for a skipped ad time to show up in the log.
    app.Frames(10);
    EXPECT_FALSE(app.log().Contains("Show Ads Reward"));
    EXPECT_TRUE(Showing<Panel_GameOverDunk>());
    EXPECT_TRUE(Manager()->isGameOver);
    EXPECT_TRUE(Player()->GameOver());
}

// The pacing follows the running count of game overs, not the runs of this test. Three counts in a
// row contain exactly one multiple of 3, so one ad is due wherever the count starts: from 1 the
// counts are 2, 3 and 4, and the second run shows it.
TEST(Hoopglide, EveryThirdGameOverBeforeTheUnlockDateShowsAnInterstitial) {
    TestApp app(AtScene(kScene));
    ScriptedAds();
    const int before = AdsGameManager::countAds;
    for (int run = 1; run <= 3; ++run) {
        StartRun(app);
        // An interstitial has to be loaded before the fall, or a due one could not be shown and
        // the count would look wrong.
        ASSERT_TRUE(app.Until([] { return AdService::IsInterstitialReady(); }, 2));
        const int shows = AdService::CountCalls("showInterstitial");
        FallToTheGround(app);
        EXPECT_EQ(AdsGameManager::countAds, before + run);
        EXPECT_EQ(AdService::CountCalls("showInterstitial"), shows + ((before + run) % 3 == 0 ? 1 : 0))
            << run;
        if (run < 3) {
            ASSERT_TRUE(app.Press("buttonReplay"));
            ASSERT_TRUE(app.Until([] { return Showing<Panel_HomeDunk>(); }, 1));
        }
    }
}

TEST(Hoopglide, ReplayReloadsAFreshRunAndHomeDestroysTheKeptSoundManager) {
    TestApp app(AtScene(kScene));
    StartRun(app);
    Pass(Hoops()[0]);
    FallToTheGround(app);
    // Kept to compare after the reload: the same pointer shows that the manager survived and was
    // not replaced by a new one.
    KVXSoundManagement* sounds = KVXSoundManagement::instance();
    ASSERT_NE(sounds, nullptr);
    ASSERT_TRUE(app.Press("buttonReplay"));
    ASSERT_TRUE(app.Until([] { return Showing<Panel_HomeDunk>(); }, 1));
    EXPECT_EQ(ActiveScene(), kScene);
    EXPECT_EQ(Player()->score, 0);
    EXPECT_FALSE(Manager()->isGameOver);
    EXPECT_EQ(KVXSoundManagement::instance(), sounds) << "the first manager serves across the reload";
    EXPECT_EQ(FindAll<HGAudioManager>().size(), 1u);

    // The in-game view's own replay reloads too.
    StartRun(app);
    // The character is still alive, so there is no game-over card and the button pressed is the
    // in-game view's.
    ASSERT_TRUE(app.Press("buttonReplay"));
    ASSERT_TRUE(app.Until([] { return Showing<Panel_HomeDunk>(); }, 1));

    StartRun(app);
    FallToTheGround(app);
    ASSERT_TRUE(app.Press("buttonHome"));
    ASSERT_TRUE(app.Until([] { return ActiveScene() == static_cast<int>(NumScene::MainScene); }, 1));
    app.Frames(2);
    EXPECT_EQ(FindFirst<HGAudioManager>(true), nullptr);
    EXPECT_EQ(KVXSoundManagement::instance(), nullptr);
}

TEST(Hoopglide, TheBestScoreIsStoredUnderItsKeyAndOutlivesARelaunch) {
    TestApp app(AtScene(kScene));
    EXPECT_FALSE(Prefs::HasKey(ScoreDunk::kHighScoreKey));
    StartRun(app);
    EXPECT_EQ(FindFirst<ScoreDunk>()->highScore, 0);
    Pass(Hoops()[0]);
    Pass(Hoops()[1]);
    // Two clean passes add 2 and 3. The best is written as the points come in, before the run has
    // ended.
    EXPECT_EQ(Prefs::GetInt(ScoreDunk::kHighScoreKey), 5);

    // A relaunch drops the scene and its objects but keeps the stored preferences, so the 5 read
    // below can only come from storage.
    app.Restart(AtScene(kScene));
    StartRun(app);
    EXPECT_EQ(FindFirst<ScoreDunk>()->highScore, 5);
    // A single pass is worth 2, below the stored 5, so the card has to show two different numbers.
    Pass(Hoops()[0]);
    FallToTheGround(app);
    EXPECT_EQ(Prefs::GetInt(ScoreDunk::kHighScoreKey), 5);
    EXPECT_EQ(Shown<Panel_GameOverDunk>()->highScore->text, "5");
    EXPECT_EQ(Shown<Panel_GameOverDunk>()->score->text, "2");
}

TEST(Hoopglide, TheTiltFollowsTheFallAndNeverPointsUp) {
    TestApp app(AtScene(kScene));
    StartRun(app);
    struct Case {
        float vy;
        float degrees;
    };
    // Rising and slow falling stay level, the tilt then grows to -32 degrees at a speed of -10,
    // and from -20 on it is held at -90, so doubling the speed changes nothing.
    const Case cases[] = {{6.0f, 0.0f},     {-2.0f, 0.0f},    {-4.0f, -2.0f},
                          {-10.0f, -32.0f}, {-20.0f, -90.0f}, {-40.0f, -90.0f}};
    for (const Case& c : cases) {
        // No frame passes between setting the velocity and asking for the tilt, so gravity cannot
        // alter the value under test.
        Player()->thisRigidbody->SetVelocity(Vector2(0, c.vy));
        Player()->RotationBird();
        EXPECT_NEAR(Player()->thisRigidbody->rotation(), c.degrees, 1e-3f) << c.vy;
    }
}

TEST(Hoopglide, QuickTapsSpeedTheFlapUpAndAPauseStartsAgainAtOnePointTwo) {
    TestApp app(AtScene(kScene));
    StartRun(app);
    Animator* animator = Player()->thisAnimator.get();
    const float expected[] = {1.2f, 1.4f, 1.6f};
    for (float speed : expected) {
        hoopglide_test::Tap();
        EXPECT_NEAR(animator->GetFloat("IsSpeed"), speed, 1e-4f);
        // With the tap's own two frames this puts 18 frames, 0.3 seconds, between taps: quick
        // enough for the flap speed to gain 0.2 each time.
        app.Frames(16);
    }
    // With the 16 frames of the last round, well over a second passes without a tap, and the speed
    // falls back to its first step.
    app.Seconds(1.0f);
    hoopglide_test::Tap();
    EXPECT_NEAR(animator->GetFloat("IsSpeed"), 1.2f, 1e-4f);
    // A dead character ignores taps, so the readings above count only if the run was still going.
    EXPECT_TRUE(app.log().Count("VIEW: Hoopglide.Panel_GameOverDunk") == 0);
}

TEST(Hoopglide, TheShopAndStageViewsOpenOverTheHomeViewAndClose) {
    TestApp app(AtScene(kScene));
    ASSERT_TRUE(app.Until([] { return Showing<Panel_HomeDunk>(); }, 2));
    app.Frames(2);
    ASSERT_TRUE(app.Press("buttonShop"));
    app.Frames(1);
    ASSERT_TRUE(Showing<Panel_ShopDunk>());
    EXPECT_TRUE(Showing<Panel_HomeDunk>());
    ASSERT_TRUE(app.Press("buttonTestStage"));
    app.Frames(1);
    ASSERT_TRUE(Showing<Panel_StageDunk>());
    Shown<Panel_StageDunk>()->Hide();
    // Looked up by its path beneath the shop view and invoked directly, so it is certain to be the
    // shop's own close button.
    Shown<Panel_ShopDunk>()->transform()->Find("Card/buttonClose")->GetComponent<Button>()->onClick.Invoke();
    app.Frames(1);
    EXPECT_FALSE(Showing<Panel_ShopDunk>());
    EXPECT_FALSE(Showing<Panel_StageDunk>());
    ASSERT_TRUE(Showing<Panel_HomeDunk>());
    ASSERT_TRUE(app.Press("buttonStage"));
    app.Frames(1);
    EXPECT_TRUE(Showing<Panel_StageDunk>());
}

TEST(Hoopglide, ThePortraitOrientationIsForcedWhenTheSceneStarts) {
    TestApp app(AtScene(kScene));
    app.Frames(2);
    // Turned away from portrait first, so the check can pass only if loading the scene turns it
    // back.
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    Scenes::LoadScene(kScene);
    app.Frames(3);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
}

// Compares the whole log as well as the score, so what the game logs must not vary between
// launches, such as real times or addresses. The app is destroyed at the end of the lambda, and
// the second run starts from a fresh one.
TEST(Hoopglide, TheSameSeedAndPlayerGiveTheSameRunTwice) {
    auto run = [] {
        TestApp app(AtScene(kScene, kBeforeUnlock, 7));
        StartRun(app);
        // The condition is never met, so the flight lasts 25 seconds or until the run ends. The
        // fall that follows copes with both: it drops a live character and passes at once for a
        // dead one.
        hoopglide_test::FlyUntil([] { return false; }, 25);
        FallToTheGround(app);
        return std::make_pair(app.log().texts(), Player()->score);
    };
    const auto first = run();
    const auto second = run();
    // Two runs that scored nothing could match without the pilot having flown through a hoop.
    EXPECT_GT(first.second, 0);
    EXPECT_EQ(first, second);
}
