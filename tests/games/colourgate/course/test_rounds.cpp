// Rounds of the colour-gate game as a player meets them: the endless run's gates, deaths and best
// score, a level finished in the cave mode, the split mode's two balls and the colour switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <string>

#include <cmath>

#include "engine/services/AdService.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Ui.h"
#include "games/colourgate/actors/ColorBall.h"
#include "games/colourgate/actors/PlayerController2.h"
#include "games/colourgate/course/SectionTemplates.h"
#include "games/colourgate/pool/TrashMan.h"
#include "games/colourgate/save/DateText.h"
#include "games/colourgate/save/PrefArrayCodec.h"
#include "games/colourgate/save/SaveLoad.h"
#include "tests/games/colourgate/course/RoundTest.h"

using namespace colourgate_rounds;
using testing_support::TestApp;

namespace {

// Needs a living ball, because Instance() is null after a death. Callers that may outlive the ball
// test the instance first.
Vector3 BallAt() { return PlayerController::Instance()->transform()->position(); }

// Keeps the ball's colour fixed while it crosses a recoloured section; otherwise the switch could
// change it and undo the match or mismatch a test has set up. A section without a switch is left
// as it is.
void HideColorSwitch(SceneObject* section) {
    if (Transform* item = section->transform()->Find("ColorItem")) item->sceneObject()->SetActive(false);
}

}  // namespace

// Plays one run through two gates: the first is painted to match the ball and must be passed, the
// second is painted to differ and must kill it. The payout is then compared in the preferences,
// the save and the game-over labels.
TEST(EndlessRound, AGateOfTheBallsColourLetsItThroughAndAnotherColourEndsTheRun) {
    TestApp app;
    OpenAndStart(app, "OB_Game");
    GameController* round = GameController::Instance();
    ASSERT_NE(round, nullptr);
    PlayerController* ball = PlayerController::Instance();
    ASSERT_NE(ball, nullptr);
    SceneObject* gate = round->firstSection.get();
    const int color = ball->colorIndex;
    Recolor(gate, color);
    HideColorSwitch(gate);
    // The height is stored now, so the condition below doesn't depend on where the gate object is
    // later.
    const float gateY = gate->transform()->position().y;

    // The instance check comes first because BallAt() would dereference null if the ball died on
    // the way.
    ASSERT_TRUE(JumpUntil(app, [&] { return PlayerController::Instance() && BallAt().y > gateY + 2.0f; }, 6));
    EXPECT_EQ(round->gameState, GameState::Running);
    EXPECT_GE(round->score, 1.0f) << "the star inside the ring";
    ASSERT_NE(round->firstSection.get(), gate) << "the next section is placed ahead";

    // By now firstSection is the newest section, the one ahead of the ball. Adding one modulo 4
    // always gives a different colour index, and colour 3 wraps to 0.
    SceneObject* next = round->firstSection.get();
    Recolor(next, (color + 1) % 4);
    HideColorSwitch(next);
    ASSERT_TRUE(JumpUntil(app, [] { return PlayerController::Instance() == nullptr; }, 8));
    EXPECT_EQ(round->gameState, GameState::GameOver);
    EXPECT_TRUE(app.Until(GameOverShown, 1.0f));

    // Coins and best score are whole numbers, so a fractional score is rounded up: 1.2 would pay
    // 2. The store starts empty, which is why the totals equal this one payment.
    const int paid = static_cast<int>(std::ceil(round->score));
    EXPECT_EQ(Prefs::GetInt("Coin"), paid);
    EXPECT_EQ(Prefs::GetInt("HighScore"), paid);
    EXPECT_EQ(SaveLoad::savedGame->coins, paid);
    EXPECT_EQ(LabelText("Panel/ScoreText"), std::to_string(paid));
    EXPECT_EQ(LabelText("Panel/BestScoreText"), std::to_string(paid));
    EXPECT_EQ(LabelText("Panel/CoinText"), std::to_string(paid));
    EXPECT_EQ(AdsGameManager::countAds, 1);
    EXPECT_EQ(Prefs::GetInt("DieTimes"), 1);
    // The game over was saved: a restart of the app keeps the coins.
    app.Restart();
    // Loading after the restart takes the coins from what was stored, not from the object the
    // finished round was using.
    SaveLoad::LoadSavedGame();
    EXPECT_EQ(SaveLoad::savedGame->coins, paid);
}

TEST(EndlessRound, DeathsArrivingTogetherEndTheRunOnceAndAskForOneInterstitial) {
    TestApp app;
    SaveLoad::LoadSavedGame(10, 5);
    OpenAndStart(app, "OB_Game");
    GameController* round = GameController::Instance();
    round->ChangeScore(3);
    PlayerController* ball = PlayerController::Instance();
    // All three deaths arrive with no frame between them, two by direct call and one by message
    // name. Handled separately they would pay 9 coins and count three deaths.
    ball->Die();
    ball->Die();
    ball->sceneObject()->SendNamed("Die");
    ASSERT_TRUE(app.Until(GameOverShown, 2.0f));
    // The extra second gives a delayed second game over time to show up in the counters before
    // they are read.
    app.Seconds(1);
    EXPECT_EQ(AdsGameManager::countAds, 1);
    EXPECT_EQ(Prefs::GetInt("Coin"), 3);
    EXPECT_EQ(Prefs::GetInt("DieTimes"), 1);
    EXPECT_EQ(SaveLoad::savedGame->normalLives, 9) << "one life of the ten";
    // The game over starts the lives period from today.
    const auto last = SaveLoad::GetLastLimitedLivesDate();
    ASSERT_TRUE(last.has_value()) << "LastLivesDate is written";
    // Comparing day numbers ignores the time of day, which moves on between the write and this
    // check.
    EXPECT_EQ(DateText::DayNumber(*last), DateText::DayNumber(Clock::LocalNow()));
}

TEST(EndlessRound, TheSectionDrawNeverPicksTheLastCandidate) {
    TestApp app;
    OpenAndStart(app, "OB_Game");
    GameController* round = GameController::Instance();
    ASSERT_NE(round, nullptr);
    ASSERT_GE(round->sectionList.size(), 3u);
    // Three different sections of one chance class: every draw chooses among the three.
    std::vector<Spawn> three;
    // Picks the first three entries with distinct names, so that the draws can be told apart by
    // name. The entries are copies, and setting their chance to 1 leaves the round's own list
    // unchanged.
    for (const Spawn& spawn : round->sectionList) {
        if (three.size() == 3) break;
        const bool seen = std::any_of(three.begin(), three.end(), [&](const Spawn& s) {
            return s.spawnObject.name() == spawn.spawnObject.name();
        });
        if (seen) continue;
        three.push_back(spawn);
        three.back().spawnChance = 1;
    }
    ASSERT_EQ(three.size(), 3u);
    std::map<std::string, int> drawn;
    for (int i = 0; i < 120; ++i) {
        SceneObject* copy = round->SpawnObject(three);
        ASSERT_NE(copy, nullptr);
        // A prefix match is used because the spawned object's name may carry more text after the
        // template's name.
        for (const Spawn& spawn : three)
            if (copy->name.rfind(spawn.spawnObject.name(), 0) == 0) ++drawn[spawn.spawnObject.name()];
        // Each copy goes back to the pool before the next draw, so 120 sections don't pile up in
        // the scene.
        TrashMan::despawn(copy);
    }
    EXPECT_GT(drawn[three[0].spawnObject.name()], 0);
    EXPECT_GT(drawn[three[1].spawnObject.name()], 0);
    // With three entries the drawn index is 0 or 1. A name that was never drawn has no map entry,
    // and operator[] then yields 0.
    EXPECT_EQ(drawn[three[2].spawnObject.name()], 0) << "the upper end of the draw is exclusive";
}

TEST(EndlessRound, TheBestScoreIsTheOneTheStickBridgeGameShares) {
    TestApp app;
    // The stick-bridge game wrote its best under the same key.
    Prefs::SetInt("HighScore", 40);
    // The stored best has to be in place before the scene opens, since the round already holds it
    // once started.
    OpenAndStart(app, "OB_Game");
    GameController* round = GameController::Instance();
    EXPECT_EQ(round->highScore, 40.0f);
    round->ChangeScore(12);
    PlayerController::Instance()->Die();
    ASSERT_TRUE(app.Until(GameOverShown, 2.0f));
    EXPECT_EQ(Prefs::GetInt("HighScore"), 40);
    EXPECT_EQ(LabelText("Panel/BestScoreText"), "40");

    // A better run raises the shared key, which the other game then reads as its own best.
    OpenAndStart(app, "OB_Game");
    // Opening the scene again creates a new round, so the instance is fetched afresh instead of
    // using the earlier pointer. 41 is the smallest whole score that beats 40.
    GameController::Instance()->ChangeScore(41);
    PlayerController::Instance()->Die();
    ASSERT_TRUE(app.Until(GameOverShown, 2.0f));
    EXPECT_EQ(Prefs::GetInt("HighScore"), 41);
}

TEST(EndlessRound, TheRewardedVideoPaysItsCoinsAndKeepsThemInTheSave) {
    TestApp app;
    OpenAndStart(app, "OB_Game");
    PlayerController::Instance()->Die();
    ASSERT_TRUE(app.Until(GameOverShown, 2.0f));
    // Read after the game over, which makes its own payment, so the difference of 30 comes from
    // the video alone.
    const int before = SaveLoad::savedGame->coins;
    ASSERT_TRUE(app.Press("buttonVideoCoins"));
    app.Frames(2);
    AdService::CloseAd();
    // The reward may arrive some frames after the ad closes, so the test polls for it for up to
    // three seconds.
    ASSERT_TRUE(app.Until([&] { return SaveLoad::savedGame->coins == before + 30; }, 3.0f));
    EXPECT_EQ(Prefs::GetInt("Coin"), before + 30);
    app.Restart();
    SaveLoad::LoadSavedGame();
    EXPECT_EQ(SaveLoad::savedGame->coins, before + 30);
}

TEST(EndlessRound, CoinsStoredAtTheLimitStayThereWhenARoundOrAVideoPays) {
    TestApp app;
    OpenAndStart(app, "OB_Game");
    // At the largest int, adding the 5 of the round or the 30 of the video would overflow. The sum
    // has to stop at the limit instead.
    SaveLoad::savedGame->coins = std::numeric_limits<int>::max();
    GameController::Instance()->ChangeScore(5);
    PlayerController::Instance()->Die();
    ASSERT_TRUE(app.Until(GameOverShown, 2.0f));
    EXPECT_EQ(SaveLoad::savedGame->coins, std::numeric_limits<int>::max());
    ASSERT_TRUE(app.Press("buttonVideoCoins"));
    app.Frames(2);
    AdService::CloseAd();
    // The expected result is no change, so there is no condition to poll for and a fixed wait is
    // used.
    app.Seconds(1);
    EXPECT_EQ(SaveLoad::savedGame->coins, std::numeric_limits<int>::max());
}

TEST(CaveRound, FinishingALevelPaysTheBonusAndOpensTheLevel) {
    TestApp app;
    SaveLoad::LoadSavedGame();
    SaveLoad::SaveActiveLevel(1);
    OpenAndStart(app, "OB_GameCave");
    GameController* round = GameController::Instance();
    EXPECT_EQ(round->maxLevel, 4);
    // A finish line placed just above the ball ends the level without playing through the sections
    // before it.
    Instantiate(SectionTemplates::Get().finishLine.spawnObject, BallAt() + Vector3(0, 0.4f, 0), Quaternion::identity);
    ASSERT_TRUE(app.Until([&] { return round->gameState == GameState::OverFinished; }, 1.0f));
    ASSERT_TRUE(app.Until(GameOverShown, 1.0f));
    EXPECT_EQ(round->score, 2.0f) << "the cave bonus 2 plus level 1 / 10";
    EXPECT_EQ(Prefs::GetInt("Coin"), 2);
    // The active level moves on to 2, while the current level of the mode stays at the one just
    // finished. Lock arrays are indexed by level minus one, so level 1 is entry 0.
    EXPECT_EQ(SaveLoad::GetActiveLevel(), 2);
    EXPECT_EQ(SaveLoad::GetCurrentLevel("Cave"), 1);
    EXPECT_FALSE(PrefArrayCodec::GetBoolArray("CaveLevelLocked").at(0));
    EXPECT_TRUE(PrefArrayCodec::GetBoolArray("CaveLevelLocked").at(1));
    EXPECT_EQ(LabelText("Panel/GameStateText"), "FINISHED");
    EXPECT_EQ(LabelText("Panel/LevelPanel/GameLevelText"), "001");
    EXPECT_FALSE(SceneObject::Find("ButtonReplay"));
    EXPECT_NE(SceneObject::Find("ButtonPlayNext"), nullptr);
    // Reads the stored game into a separate object, which shows that the unlock was written out
    // and not just set in memory.
    const auto stored = SaveLoad::LoadGameInfo("Orbshift");
    ASSERT_TRUE(stored.has_value());
    EXPECT_FALSE((*stored->caveLevels)[0].IsLocked());
    EXPECT_TRUE((*stored->caveLevels)[1].IsLocked());
}

// Level 100 is the top of the table: its bonus is 2 + 100 / 10 = 12, and finishing it leaves the
// active level at 100 instead of moving to 101.
TEST(CaveRound, TheLastLevelIsNeverFollowedByOneBeyondTheTable) {
    TestApp app;
    SaveLoad::LoadSavedGame();
    SaveLoad::SaveActiveLevel(100);
    OpenAndStart(app, "OB_GameCave");
    GameController* round = GameController::Instance();
    EXPECT_EQ(round->maxLevel, 9);
    Instantiate(SectionTemplates::Get().finishLine.spawnObject, BallAt() + Vector3(0, 0.4f, 0), Quaternion::identity);
    ASSERT_TRUE(app.Until(GameOverShown, 2.0f));
    EXPECT_EQ(round->score, 12.0f);
    EXPECT_EQ(SaveLoad::GetActiveLevel(), 100);
    EXPECT_EQ(SaveLoad::GetCurrentLevel("Cave"), 100);
}

// The second ball's death is tested first because the ad count carries over between the two
// rounds. It must still be 0 after that round, so the 1 at the end belongs to the first ball.
TEST(SplitRound, BothBallsDieTogetherAndOnlyTheFirstBallsHitAsksForAnInterstitial) {
    TestApp app;
    OpenAndStart(app, "OB_GameSplit");
    ASSERT_NE(PlayerController2::Instance(), nullptr);
    PlayerController2::Instance()->sceneObject()->SendNamed("Die");
    app.Frames(2);
    EXPECT_EQ(PlayerController::Instance(), nullptr);
    EXPECT_EQ(PlayerController2::Instance(), nullptr);
    EXPECT_EQ(AdsGameManager::countAds, 0);
    EXPECT_TRUE(app.Until(GameOverShown, 1.0f));

    OpenAndStart(app, "OB_GameSplit");
    PlayerController::Instance()->sceneObject()->SendNamed("Die");
    app.Frames(2);
    EXPECT_EQ(PlayerController::Instance(), nullptr);
    EXPECT_EQ(PlayerController2::Instance(), nullptr);
    EXPECT_EQ(AdsGameManager::countAds, 1);
}

TEST(SplitRound, ATapSendsTheBallsApartAndTheyComeBackToTheMiddle) {
    TestApp app;
    OpenAndStart(app, "OB_GameSplit");
    app.Frames(20);
    auto* first = PlayerController::Instance();
    auto* second = PlayerController2::Instance();
    EXPECT_EQ(first->transform()->position().x, 0.0f);
    app.Tap(180, 520);
    // Twelve frames catch the balls while they are apart; a second later they must be back at
    // exactly 0, with no tolerance.
    app.Frames(12);
    EXPECT_GT(first->transform()->position().x, 0.5f);
    EXPECT_LT(second->transform()->position().x, -0.5f);
    app.Seconds(1);
    EXPECT_EQ(first->transform()->position().x, 0.0f);
    EXPECT_EQ(second->transform()->position().x, 0.0f);
}

TEST(ColorSwitch, NeverGivesTheBallItsOwnColour) {
    TestApp app;
    OpenAndStart(app, "OB_Game");
    PlayerController* ball = PlayerController::Instance();
    const int own = ball->colorIndex;
    // Two steps round the four colours never lands on the start: 0 gives 2 and 3 gives 1.
    const int other = (own + 2) % 4;
    for (std::uint32_t raw = 0; raw < 4; ++raw) {
        // Fixing the raw random value makes each pass repeatable, and the four passes try
        // different draws. The ball is set back to its own colour every time, because the previous
        // pass left it with the other one.
        Random::SetSource([raw] { return raw; });
        ball->SetColor(own);
        ball->RandomColor({own, other});
        EXPECT_EQ(ball->colorIndex, other) << raw;
    }
    // The real source is restored before frames run again, so the rest of the game doesn't draw
    // the same number forever.
    Random::ResetSource();

    // The switch itself: touching it sends its list to the ball and takes it away.
    auto* colorBall = GameController::Instance()->firstSection->GetComponentInChildren<ColorBall>();
    ASSERT_NE(colorBall, nullptr);
    colorBall->possibleColors = {own, other};
    ball->SetColor(own);
    // Without gravity or speed the ball stays where it is placed, resting on the switch while the
    // physics steps notice the contact.
    ball->GetComponent<Body2D>()->SetGravityScale(0);
    ball->GetComponent<Body2D>()->SetVelocity(Vector2::zero);
    ball->transform()->SetPosition(colorBall->transform()->position());
    app.Frames(3);
    EXPECT_EQ(ball->colorIndex, other);
    EXPECT_FALSE(colorBall->sceneObject()->activeSelf());
}
