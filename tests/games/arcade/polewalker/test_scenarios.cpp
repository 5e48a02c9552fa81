// The stick-bridge game played from the hub: crossings and score, the fall and its end panel, the
// pacing of game overs, the rewarded and the plain restart, and both ways home.
#include <gtest/gtest.h>

#include "ads/AdsGameManager.h"
#include "engine/core/Engine.h"
#include "engine/services/AdService.h"
#include "engine/store/Prefs.h"
#include "framework/KVXSoundManagement.h"
#include "games/arcade/polewalker/PWAudioManager.h"
#include "games/arcade/polewalker/StateManager.h"
#include "games/colourgate/save/SaveLoad.h"
#include "tests/games/arcade/polewalker/PolewalkerPlayer.h"

using namespace engine;
using namespace polewalker_test;
using Polewalker::StateManager;
using testing_support::TestApp;

namespace {

// Plays whole visits to the stick-bridge game, entered from the hub as a user would. The fixture
// scripts the ads to load at once and stay open until a test closes or skips them, then enters the
// scene and leaves each test on the start panel. From there a run goes through start, crossings
// and fall to the end panel, whose buttons reload the scene or lead home. A reload replaces the
// manager, while the state object and the sound manager live on until the way home destroys them.
// The last tests build their own app, because they need something set before the entry or several
// apps in turn.
AdBehaviour Scripted() {
    AdBehaviour behaviour;
    behaviour.loadSeconds = 0;
    behaviour.autoClose = false;
    return behaviour;
}

int ActiveScene() {
    return Scenes::GetActiveScene().buildIndex;
}

// Goes by the first entry with this name. A missing manager, an unknown name and an entry without
// a source all count as not playing, so a true result proves the whole chain.
bool SoundPlaying(const char* key) {
    auto* sounds = FindFirst<PWAudioManager>();
    if (sounds == nullptr) return false;
    for (const KVXSound& sound : sounds->sounds)
        if (sound.name == key) return sound.source && sound.source->isPlaying();
    return false;
}

class PolewalkerScenario : public ::testing::Test {
  protected:
    void SetUp() override {
        // Set before the entry, so that ads requested from the game scene onwards follow the
        // script.
        AdService::SetBehaviour(Scripted());
        ASSERT_TRUE(player.EnterFromHub());
        ASSERT_EQ(ActiveScene(), 5);
    }
    // Crosses `crossings` gaps and then falls: one whole run ending on the end panel.
    void PlayRun(int crossings) {
        // A failed ASSERT leaves only this helper, not the calling test, whose own checks then run
        // on a half-played run and fail as well.
        ASSERT_TRUE(player.StartRun());
        for (int i = 0; i < crossings; ++i) ASSERT_TRUE(player.Cross()) << "crossing " << i;
        ASSERT_TRUE(player.Fall());
    }

    TestApp app{FromHub()};
    Player player{app};
};

TEST_F(PolewalkerScenario, TheStartPanelWaitsAndThePlayButtonStartsTheRun) {
    GameManager* manager = Manager();
    EXPECT_TRUE(Shown(manager->startPanel));
    EXPECT_FALSE(Shown(manager->scorePanel));
    EXPECT_FALSE(Shown(manager->endPanel));
    EXPECT_EQ(manager->currentState, GameState::START);
    // Stops the test here if the player is missing, since the next lines dereference it.
    ASSERT_TRUE(manager->player);
    EXPECT_EQ(manager->player->name, "Player");
    EXPECT_EQ(manager->player->tag, "Player");
    ASSERT_TRUE(player.StartRun());
    EXPECT_FALSE(Shown(manager->startPanel));
    EXPECT_TRUE(Shown(manager->scorePanel));
    EXPECT_FALSE(app.log().Contains("is not found"));
}

TEST_F(PolewalkerScenario, CrossingsScoreAndTheFallEndsTheRunWithTheBestScoreStored) {
    PlayRun(3);
    GameManager* manager = Manager();
    EXPECT_EQ(manager->score, 3);
    EXPECT_EQ(manager->scoreText->text, "3");
    EXPECT_EQ(manager->scoreEndText->text, "3");
    EXPECT_EQ(manager->highScoreText->text, "3");
    // The best score is read from the store as well as from the label, because the label alone
    // would not prove that it was saved.
    EXPECT_EQ(Prefs::GetInt("HighScore"), 3);
    EXPECT_TRUE(Shown(manager->endPanel));
    EXPECT_FALSE(Shown(manager->scorePanel));
    EXPECT_EQ(manager->currentState, GameState::NONE);
    EXPECT_TRUE(SoundPlaying("GameOverStick"));
    // One fall must count as one game over; the interstitial pacing depends on this number.
    EXPECT_EQ(AdsGameManager::countAds, 1);
    EXPECT_TRUE(app.log().Contains("countAds1"));
    EXPECT_FALSE(app.log().Contains("is not found"));
}

TEST_F(PolewalkerScenario, EveryThirdGameOverAsksForAnInterstitial) {
    // The counter is static and outlives the scene reload between runs, so it climbs 1, 2, 3 and
    // only the third game over asks for an ad.
    for (int run = 1; run <= 3; ++run) {
        // Cleared before each run so that the count below covers this game over alone.
        AdService::ClearCalls();
        PlayRun(0);
        EXPECT_EQ(AdsGameManager::countAds, run);
        EXPECT_EQ(AdService::CountCalls("showInterstitial"), run == 3 ? 1 : 0) << "game over " << run;
        // The third round ends the test before a replay, as the scripted ad would not close by
        // itself.
        if (run == 3) break;
        ASSERT_TRUE(app.Press("buttonReplay"));
        ASSERT_TRUE(app.Until([] { return Manager() && Shown(Manager()->startPanel); }, 2));
    }
    EXPECT_TRUE(app.log().Contains("countAds3ngaydau 3"));
}

TEST_F(PolewalkerScenario, TheRewardedRestartSkipsTheStartPanelAndStartsFromZero) {
    PlayRun(1);
    ASSERT_TRUE(app.Until([] { return AdService::IsRewardedVideoAvailable(); }));
    // The old manager is kept as a Ref because Manager() returns non-null before the reload too.
    // The wait below needs both the old one gone and a new one present.
    const Ref<GameManager> before = Manager();
    ASSERT_TRUE(app.Press("buttonContinue"));
    ASSERT_EQ(AdService::showing(), AdKind::RewardedVideo);
    // Closing the ad, as opposed to skipping it, earns the reward and triggers the restart.
    AdService::CloseAd();
    ASSERT_TRUE(app.Until([&] { return !before && Manager() != nullptr; }, 3));
    app.Frames(1);
    GameManager* manager = Manager();
    EXPECT_FALSE(Shown(manager->startPanel));
    EXPECT_TRUE(Shown(manager->scorePanel));
    EXPECT_EQ(manager->score, 0);
    EXPECT_EQ(manager->currentState, GameState::INPUT);
    // The flag sits on the object that survives the reload, which is how the new scene knows to
    // skip its start panel.
    EXPECT_TRUE(StateManager::instance()->hasSceneStarted);
    EXPECT_TRUE(app.log().Contains("Hello"));
    // No play button is pressed this time, so the test waits until the new run accepts touches
    // before crossing.
    ASSERT_TRUE(player.WaitForInput());
    EXPECT_TRUE(player.Cross());
}

TEST_F(PolewalkerScenario, ASkippedRewardedAdLeavesTheEndPanel) {
    PlayRun(1);
    ASSERT_TRUE(app.Until([] { return AdService::IsRewardedVideoAvailable(); }));
    const Ref<GameManager> before = Manager();
    ASSERT_TRUE(app.Press("buttonContinue"));
    AdService::SkipAd();
    // A second gives a wrongly started reload time to happen; the old manager still being alive
    // shows that none did.
    app.Seconds(1);
    ASSERT_TRUE(before);
    EXPECT_TRUE(Shown(before->endPanel));
    EXPECT_EQ(before->score, 1);
    EXPECT_FALSE(StateManager::instance()->hasSceneStarted);
}

TEST_F(PolewalkerScenario, ThePlainRestartShowsTheStartPanelAgain) {
    PlayRun(2);
    const Ref<GameManager> before = Manager();
    ASSERT_TRUE(app.Press("buttonReplay"));
    ASSERT_TRUE(app.Until([&] { return !before && Manager() != nullptr; }, 2));
    GameManager* manager = Manager();
    EXPECT_TRUE(Shown(manager->startPanel));
    EXPECT_EQ(manager->score, 0);
    // The score starts again from 0 while the best score of 2 is read back from the store by the
    // new manager.
    EXPECT_EQ(manager->highScoreText->text, "2");
    EXPECT_FALSE(StateManager::instance()->hasSceneStarted);
    // The sound manager and the state object survived the reload; their duplicates removed themselves.
    app.Frames(1);
    EXPECT_EQ(FindAll<PWAudioManager>().size(), 1u);
    EXPECT_EQ(FindAll<StateManager>().size(), 1u);
}

TEST_F(PolewalkerScenario, TheWayHomeDestroysTheKeptObjectsAndTheNextVisitStartsFresh) {
    PlayRun(0);
    ASSERT_TRUE(app.Until([] { return AdService::IsRewardedVideoAvailable(); }));
    // The rewarded restart comes first because it sets the start flag. Going home with the flag
    // set is what proves that the next visit does not inherit it.
    ASSERT_TRUE(app.Press("buttonContinue"));
    AdService::CloseAd();
    ASSERT_TRUE(app.Until([] { return Manager() && Shown(Manager()->scorePanel); }, 3));
    ASSERT_TRUE(player.WaitForInput());
    ASSERT_TRUE(player.Fall());
    ASSERT_TRUE(app.Press("buttonHome"));
    app.Frames(2);
    EXPECT_EQ(ActiveScene(), 1);
    // The kept objects outlive ordinary reloads, so leaving the game has to remove them
    // explicitly.
    EXPECT_EQ(StateManager::instance(), nullptr);
    EXPECT_TRUE(FindAll<PWAudioManager>().empty());
    ASSERT_TRUE(player.EnterFromHub());
    EXPECT_TRUE(Shown(Manager()->startPanel));
    EXPECT_FALSE(StateManager::instance()->hasSceneStarted);
}

TEST_F(PolewalkerScenario, ThePlayingPanelsButtonsReloadAndGoHome) {
    ASSERT_TRUE(player.StartRun());
    ASSERT_TRUE(player.Cross());
    Ref<GameManager> before = Manager();
    // These are the playing panel's own buttons, pressed in mid-run with no end panel on the way,
    // unlike the end panel's buttonReplay and buttonHome.
    ASSERT_TRUE(app.Press("RePlayButton"));
    ASSERT_TRUE(app.Until([&] { return !before && Manager() != nullptr; }, 2));
    EXPECT_TRUE(Shown(Manager()->startPanel));
    EXPECT_EQ(Manager()->score, 0);
    ASSERT_TRUE(player.StartRun());
    ASSERT_TRUE(app.Press("HomeButton"));
    app.Frames(2);
    EXPECT_EQ(ActiveScene(), 1);
    EXPECT_EQ(StateManager::instance(), nullptr);
    EXPECT_TRUE(FindAll<PWAudioManager>().empty());
}

TEST(PolewalkerBestScore, TheBestScoreIsTheOneTheColourGateGameKeeps) {
    using Lumora::Modules::Orbshift::SaveLoad;
    TestApp app{FromHub()};
    Player player{app};
    // Stored before the entry because the manager is expected to show it as soon as the scene is
    // up.
    Prefs::SetInt("HighScore", 2);
    ASSERT_TRUE(player.EnterFromHub());
    EXPECT_EQ(Manager()->highScore, 2);
    EXPECT_EQ(Manager()->highScoreText->text, "2");
    ASSERT_TRUE(player.StartRun());
    ASSERT_TRUE(player.Cross());
    ASSERT_TRUE(player.Fall());
    EXPECT_EQ(SaveLoad::GetHighcore(), 2) << "a lower score leaves the shared best";
    ASSERT_TRUE(app.Press("buttonReplay"));
    ASSERT_TRUE(app.Until([] { return Manager() && Shown(Manager()->startPanel); }, 2));
    ASSERT_TRUE(player.StartRun());
    // Three crossings beat the stored 2, whereas the single crossing above did not, so both sides
    // of the comparison are covered.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(player.Cross());
    ASSERT_TRUE(player.Fall());
    EXPECT_EQ(SaveLoad::GetHighcore(), 3);
    EXPECT_EQ(Manager()->highScoreText->text, "3");
}

TEST(PolewalkerOrientation, TheGameTurnsTheScreenUpright) {
    TestApp app{FromHub()};
    Player player{app};
    app.Frames(1);
    // Turned sideways while still in the hub; otherwise an already upright screen would pass
    // without the game doing anything.
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    ASSERT_TRUE(player.EnterFromHub());
    app.Frames(1);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
}

// The log of a seeded run with the same scripted player, and where its pillars stood.
std::vector<std::string> SeededRun(int seed) {
    TestApp app{FromHub(seed)};
    AdService::SetBehaviour(Scripted());
    Player player{app};
    std::vector<std::string> lines;
    // A run that cannot start returns a single line. Two such results would be equal, which is why
    // the caller checks the size first.
    if (!player.EnterFromHub() || !player.StartRun()) return {"did not start"};
    for (int i = 0; i < 4; ++i) {
        player.Cross();
        lines.push_back("pillar " + std::to_string(Manager()->nextPillar->transform()->position().x) + " " +
                        std::to_string(Width(Manager()->nextPillar)));
    }
    player.Fall();
    // The whole log joins the pillar lines, so a difference in order or wording breaks the
    // comparison, not just one in layout.
    for (const std::string& text : app.log().texts()) lines.push_back(text);
    return lines;
}

TEST(PolewalkerDeterminism, TheSameSeedAndScriptGiveTheSameRun) {
    const std::vector<std::string> first = SeededRun(11);
    const std::vector<std::string> second = SeededRun(11);
    ASSERT_GT(first.size(), 4u);
    EXPECT_EQ(first, second);
    // A different seed has to give a different run; without this check a game that ignored its
    // seed would pass.
    EXPECT_NE(first, SeededRun(12));
}

}  // namespace
