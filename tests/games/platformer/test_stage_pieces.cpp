// Floor buttons, coins, the jump pad and lasers, with real characters and boxes.
#include <gtest/gtest.h>

#include "games/platformer/carry/BoxCountController.h"
#include "games/platformer/characters/PlayerController.h"
#include "games/platformer/characters/PlayerShieldController.h"
#include "games/platformer/platforms/ButtonChangeSize.h"
#include "games/platformer/platforms/CoinController.h"
#include "games/platformer/platforms/CoinManager.h"
#include "games/platformer/platforms/JumpPadController.h"
#include "games/platformer/platforms/LazerController.h"
#include "games/platformer/stage/KeyController.h"
#include "games/platformer/stage/PuzzlePieces.h"
#include "tests/games/platformer/PuzzleTestSupport.h"

using namespace engine;
using namespace Tandemtrek;
using tandemtrek_test::Character;
using tandemtrek_test::Hearts;
using tandemtrek_test::Put;
using testing_support::TestApp;

namespace {

// Runs each puzzle piece in a small yard and checks what it does to characters and boxes. Start
// builds the yard, then the pieces, then the characters at x = -10, and runs two frames, so
// pointers filled in a build lambda and lookups such as FindFirst are usable only after it
// returns. A test then moves characters or boxes onto a piece, lets frames pass so that the
// contact takes effect, and reads the piece's state, the hearts, the scale or the sounds.
class Pieces_ : public ::testing::Test {
  protected:
    // The build function holds its own copies of both arguments, so it does not depend on Start's
    // parameters for as long as the app keeps it.
    void Start(std::function<void()> pieces, int characters = 2) {
        app = std::make_unique<TestApp>(tandemtrek_test::Fixture([pieces, characters] {
            tandemtrek_test::PuzzleYard();
            pieces();
            tandemtrek_test::Characters(characters, Vector3(-10, 2.5f, 0));
        }));
        app->Frames(2);
    }
    std::unique_ptr<TestApp> app;
};

TEST_F(Pieces_, APlainButtonStaysDownWhileACharacterOrABoxIsOnIt) {
    BoxCountController* box = nullptr;
    Start([&box] {
        Pieces::Button(nullptr, Vector3(4, 2, 0), Pieces::ButtonKind::Plain);
        Pieces::Button(nullptr, Vector3(8, 2, 0), Pieces::ButtonKind::Hold);
        box = Pieces::Box(nullptr, Vector3(-4, 2.5f, 0), 1, 1, 1);
    });
    auto buttons = FindAll<ButtonIngameController>();
    ButtonIngameController* plain = buttons[0]->isHold ? buttons[1] : buttons[0];
    ButtonIngameController* hold = buttons[0]->isHold ? buttons[0] : buttons[1];
    int changes = 0;
    plain->OnStateChange.AddListener([&changes] { ++changes; });
    // Two visitors share the plain button, at x = 4 and 4.2. The character leaving must not
    // release it; the box leaving afterwards must. That is one change down and one up, so changes
    // ends at 2.
    Put(0, 4);
    box->transform()->SetPosition(Vector3(4.2f, 2.5f, 0));
    app->Frames(5);
    EXPECT_TRUE(plain->IsPressed);
    EXPECT_EQ(plain->thisRenderer->sprite, plain->pressedSpite);
    Put(0, 0);
    app->Frames(5);
    EXPECT_TRUE(plain->IsPressed) << "the box is still on it";
    box->transform()->SetPosition(Vector3(-4, 2.5f, 0));
    app->Frames(5);
    EXPECT_FALSE(plain->IsPressed);
    EXPECT_EQ(plain->thisRenderer->sprite, plain->idleSprite);
    EXPECT_EQ(changes, 2);

    Put(1, 8);
    app->Frames(5);
    Put(1, 0);
    app->Frames(5);
    EXPECT_TRUE(hold->IsPressed) << "a holding button stays down for good";
}

TEST_F(Pieces_, TheSizeButtonGrowsACharacterWithinItsLimitsAndTheShrinkButtonShrinksIt) {
    Start([] {
        Pieces::Button(nullptr, Vector3(4, 2, 0), Pieces::ButtonKind::Grow);
        Pieces::Button(nullptr, Vector3(12, 2, 0), Pieces::ButtonKind::Shrink);
    });
    Put(0, 4);
    app->Frames(3);
    EXPECT_TRUE(AudioManager::Instance()->IsPlaying("Increase Size"));
    app->Seconds(0.3f);
    // Growth compounds, so from a scale of 1 it follows roughly e^t: 0.3 s gives about 1.35, and
    // the frames before add a little. The limit of 1.6 takes about 0.47 s, so two more seconds
    // show that it holds.
    const float growing = Character(0)->transform()->localScale().x;
    EXPECT_GT(growing, 1.2f);
    EXPECT_LT(growing, 1.45f) << "about (1 + dt) per frame";
    app->Seconds(2);
    EXPECT_FLOAT_EQ(Character(0)->transform()->localScale().x, 1.6f);
    Put(0, 12);
    app->Frames(3);
    EXPECT_TRUE(AudioManager::Instance()->IsPlaying("Decrease Size"));
    app->Seconds(3);
    EXPECT_FLOAT_EQ(Character(0)->transform()->localScale().x, 0.6f);
}

TEST_F(Pieces_, TheForbiddenButtonCostsAHeartAndSendsTheCharacterBack) {
    Start([] { Pieces::Button(nullptr, Vector3(4, 2, 0), Pieces::ButtonKind::Forbidden); });
    const Vector3 start = Character(0)->Controller->respawnPoint;
    Put(0, 4);
    app->Frames(3);
    EXPECT_EQ(Hearts(), 2);
    EXPECT_NEAR(Character(0)->transform()->position().x, start.x, 0.1f);
}

// A stage with `coins` coins and a key under one stage object.
void CoinStage(int coins, float x0, const char* name = "Stage") {
    // CoinStage(3, 4) puts coins at x = 4, 7 and 10 and the key at x = 0. Pieces::Coins comes
    // last, when the coins and the key are already children of the stage.
    SceneObject* stage = SceneObject::Create(name);
    stage->tag = "Stage";
    for (int i = 0; i < coins; ++i)
        Pieces::Coin(stage->transform(), Vector3(x0 + 3.0f * static_cast<float>(i), 2.5f, 0));
    BuildKey(stage->transform(), Vector3(x0 - 4, 5, 0));
    Pieces::Coins(stage->transform());
}

TEST_F(Pieces_, TheKeyAppearsWithTheThirdCoin) {
    Start([] { CoinStage(3, 4); });
    KeyController* key = FindFirst<KeyController>(true);
    EXPECT_FALSE(key->sceneObject()->activeSelf());
    EXPECT_EQ(CoinManager::Instance()->remainingCoins, 3);
    for (const float x : {4.0f, 7.0f}) {
        Put(0, x);
        app->Frames(3);
    }
    EXPECT_FALSE(key->sceneObject()->activeSelf());
    // Both characters reach the last coin in the same step: it counts once.
    Put(0, 10);
    Put(1, 10.2f);
    app->Frames(3);
    // Two coins were taken earlier, so one was left; counting it for both characters would give
    // -1.
    EXPECT_EQ(CoinManager::Instance()->remainingCoins, 0);
    EXPECT_TRUE(key->sceneObject()->activeSelf());
    EXPECT_TRUE(AudioManager::Instance()->IsPlaying("Spawn Key"));
    EXPECT_TRUE(AudioManager::Instance()->IsPlaying("Coin"));
}

TEST_F(Pieces_, WithoutCoinsTheKeyIsThereFromTheStart) {
    Start([] { CoinStage(0, 4); });
    EXPECT_TRUE(FindFirst<KeyController>(true)->sceneObject()->activeSelf());
}

TEST_F(Pieces_, AReplayedCoinStageCountsOnlyItsOwnCoins) {
    Start([] { CoinStage(3, 4, "Old"); });
    Put(0, 4);
    app->Frames(3);
    ASSERT_EQ(CoinManager::Instance()->remainingCoins, 2);
    // The stage is played again: the old copy lives to the end of this frame.
    Destroy(app->Find("Old"));
    // Both stages exist now. The new coins start at x = 20, clear of the character at x = 4.
    CoinStage(2, 20, "New");
    app->Frames(2);
    ASSERT_NE(CoinManager::Instance(), nullptr);
    // The old stage also had 2 left, so the number alone does not tell the managers apart; the
    // parent's name does. Counting both stages would give 4.
    EXPECT_EQ(CoinManager::Instance()->remainingCoins, 2);
    EXPECT_EQ(CoinManager::Instance()->transform()->parent()->sceneObject()->name, "New");
    EXPECT_FALSE(FindFirst<KeyController>(true)->sceneObject()->activeSelf());
}

TEST_F(Pieces_, AJumpPadOfThreeThrowsACharacterThreeAndAHalfUp) {
    Start([] { Pieces::JumpPad(nullptr, Vector3(4, 2, 0), 3); });
    auto* pad = FindFirst<JumpPadController>();
    // A launch at v rises v squared over 2g. 14.491 squared is about 210, so a rise of 3.5 goes
    // with a gravity of about 30.
    EXPECT_NEAR(pad->LaunchSpeed(), 14.491f, 0.001f);
    Put(0, 4, 2.5f);
    float launch = 0;
    float top = 0;
    float fastest = 0;
    for (int i = 0; i < 90; ++i) {
        app->Frames(1);
        const float vy = Character(0)->ThisRigidbody->velocity().y;
        const float y = Character(0)->transform()->position().y;
        // The fastest upward frame marks the launch, and its height is the base of the measured
        // rise. The strict comparison keeps that base if a later bounce only equals the speed.
        if (vy > fastest) {
            fastest = vy;
            launch = y;
        }
        top = std::max(top, y);
    }
    EXPECT_NEAR(fastest, 14.491f, 0.02f);
    EXPECT_GE(top - launch, 3.3f);
    EXPECT_LE(top - launch, 3.5f);
    EXPECT_TRUE(AudioManager::Instance()->IsPlaying("Jump High"));
}

TEST_F(Pieces_, ALaserCostsAHeartUnlessABoxOrAShieldStopsIt) {
    BoxCountController* box = nullptr;
    Start([&box] {
        Pieces::Laser(nullptr, Vector3(0, 2.45f, 0), Direction::Right, 20);
        box = Pieces::Box(nullptr, Vector3(-6, 2.5f, 0), 1, 1, 1);
    });
    auto* laser = FindFirst<LazerController>();
    Player* red = Character(0);
    // The emitter fires right from x = 0, so a checkpoint at -8 puts the returned character behind
    // it, where the beam cannot take a second heart.
    red->Controller->respawnPoint = Vector3(-8, 2.45f, 0);
    Put(0, 6);
    app->Frames(2);
    EXPECT_EQ(Hearts(), 2);
    EXPECT_NEAR(red->transform()->position().x, -8, 0.1f) << "back at its checkpoint";

    // A box between shortens the beam to it.
    box->transform()->SetPosition(Vector3(3, 2.5f, 0));
    app->Frames(3);
    Put(0, 6);
    app->Frames(3);
    EXPECT_EQ(Hearts(), 2);
    // The box is centred on x = 3 and 1 wide, so its near face is at 2.5; kBeamBack is a fixed
    // extra in the length. The drawn end point must agree.
    EXPECT_NEAR(laser->BeamLength(), 2.5f + LazerController::kBeamBack, 0.05f);
    EXPECT_NEAR(laser->lazerBeam->GetPosition(1).x, laser->BeamLength(), 1e-5f);

    // A shield turned to the emitter stops it.
    box->transform()->SetPosition(Vector3(-6, 2.5f, 0));
    // Turned before the next frame runs, because the box is already gone and the character still
    // stands in the beam's path.
    red->ShieldController->SetDirection(Direction::Left);
    Put(0, 6);
    app->Frames(3);
    EXPECT_EQ(Hearts(), 2);
    EXPECT_NEAR(laser->BeamLength(), 6.0f - 0.58f - 0.07f + LazerController::kBeamBack, 0.1f)
        << "ends at the shield";
}

TEST_F(Pieces_, TheNearerOfTheTwoRaysEndsTheBeam) {
    // The blocks leave a gap from y = 4.95 to 5.05 around the emitter's height of 5, so a single
    // centre ray would pass between them. The lower block begins at x = 4 and the upper at 8; the
    // beam must stop at 4.
    Start([] {
        Pieces::Laser(nullptr, Vector3(0, 5, 0), Direction::Right, 20);
        // One block in front of the upper ray only, a nearer one in front of the lower ray only.
        SceneObject* upper = tandemtrek_test::Block("Upper", Vector2(8, 5.05f), Vector2(9, 6));
        SceneObject* lower = tandemtrek_test::Block("Lower", Vector2(4, 4), Vector2(5, 4.95f));
        upper->layer = kGroundLayer;
        lower->layer = kGroundLayer;
    });
    app->Frames(2);
    EXPECT_NEAR(FindFirst<LazerController>()->BeamLength(), 4.0f + LazerController::kBeamBack, 0.02f);
}

}  // namespace
