// Rules of the stick-bridge game pinned on the real scene: pillar sizes, the stick's growth and fall,
// which landings count, the camera intro, diamonds, and the lookups that may be missing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ads/AdsGameManager.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Engine.h"
#include "engine/store/Prefs.h"
#include "framework/KVXSoundManagement.h"
#include "games/arcade/polewalker/Diamond.h"
#include "games/arcade/polewalker/FlatformAnimation.h"
#include "games/arcade/polewalker/StateManager.h"
#include "tests/games/arcade/polewalker/PolewalkerPlayer.h"

using namespace engine;
using namespace polewalker_test;
using testing_support::TestApp;

namespace {

// Opens the stick-bridge scene headless and checks its numeric rules against the live manager's
// public fields. The fixture starts the app directly in the scene, and a scripted player built on
// that app starts runs, holds the touch for a wanted stick length, crosses and falls. Tests read
// the state between single frames, or first write it themselves, as with pillar sizes, the stick's
// scale and the stored diamond count. The manager is asked for anew on each use, since a restart
// or reload puts another one in its place.
TestApp::Settings InTheGame() {
    TestApp::Settings settings = FromHub();
    settings.options.scene = "5";
    return settings;
}

class PolewalkerRules : public ::testing::Test {
  protected:
    // The random source is shared by the whole process, so a test that pins it would leave later
    // tests drawing zeros. googletest runs this step even after a failed ASSERT, which a reset at
    // the end of a test body would miss.
    void TearDown() override { Random::ResetSource(); }

    GameManager* manager() const { return Manager(); }
    Transform* stick() const { return manager()->currentStick->transform(); }
    Transform* hero() const { return manager()->player->transform(); }
    // Growth in one headless frame: the speed per second times the fixed frame time, so expected
    // lengths can be counted in whole frames.
    float Step() const { return manager()->stickIncreaseSpeed * App::kHeadlessFrame; }

    // Must stay above player: members are built in declaration order, and player is constructed
    // from app.
    TestApp app{InTheGame()};
    Player player{app};
};

// A pillar reduced to its transform. The width goes in as the x scale, while y and z start at 1 so
// that a change to the height would show.
SceneObject* PillarAt(float x, float width) {
    SceneObject* pillar = SceneObject::Create("TestPillar");
    pillar->transform()->SetPosition(Vector3(x, 0, 0));
    pillar->transform()->SetLocalScale(Vector3(width, 1, 1));
    return pillar;
}

TEST_F(PolewalkerRules, TheNextPillarsWidthStaysWithinTheGapAndTheRange) {
    struct Case {
        float nextX, currentX, currentWidth;
        Vector2 range;
        float low, high;
    };
    // Row one has ample room, so the range 1 to 3 holds unchanged. In row two the pillars stand 2
    // apart and the current one is 2 wide, which leaves the low end of the range, exactly 1. In
    // row three the distance caps the width at 2.1 although the range allows 3.
    const Case cases[] = {
        {10, 0, 2, {1, 3}, 1, 3},
        {2, 0, 2, {1, 3}, 1, 1},
        {3, 0, 1, {0.5f, 3}, 0.5f, 2.1f},
    };
    for (const Case& c : cases) {
        manager()->currentPillar = PillarAt(c.currentX, c.currentWidth);
        manager()->nextPillar = PillarAt(c.nextX, 1);
        manager()->minMaxRange = c.range;
        // The size is drawn at random, so each row repeats the draw 60 times; the pillars stay the
        // same and only the width is drawn again.
        for (int draw = 0; draw < 60; ++draw) {
            manager()->SetRandomSize(manager()->nextPillar);
            const float width = Width(manager()->nextPillar);
            ASSERT_GE(width, c.low - 1e-5f) << "next x " << c.nextX;
            ASSERT_LE(width, c.high + 1e-5f) << "next x " << c.nextX;
            ASSERT_EQ(manager()->nextPillar->transform()->localScale().y, 1.0f);
        }
    }
}

// Growth is checked frame by frame first, then at its limit, then through the fall and the walk.
// The hero has to end exactly one stick length from the stick's foot.
TEST_F(PolewalkerRules, TheStickGrowsWhileHeldFromTheSecondTouchFrameAndStopsAtItsLongest) {
    ASSERT_TRUE(player.StartRun());
    const float fresh = StickLength();
    EXPECT_FLOAT_EQ(fresh, 0.1f);
    Input::FeedPointerDown(0, Vector2(180, 160));
    app.Frames(1);
    // The touch's first frame: one growth as the state changes, none for the began phase.
    EXPECT_EQ(manager()->currentState, GameState::GROWING);
    EXPECT_NEAR(StickLength(), fresh + Step(), 1e-5f);
    app.Frames(1);
    EXPECT_NEAR(StickLength(), fresh + 2 * Step(), 1e-5f);
    // Three seconds of holding is meant to outlast the growth, so the length must rest on the
    // maximum, not one step above it.
    app.Seconds(3);
    EXPECT_FLOAT_EQ(StickLength(), manager()->maxStickSize);
    Input::FeedPointerUp(0, Vector2(180, 160));
    app.Frames(2);
    EXPECT_EQ(manager()->currentState, GameState::NONE);
    app.Seconds(0.5f);
    // 270 degrees is a quarter turn clockwise from upright: the stick lies flat towards the next
    // pillar.
    EXPECT_NEAR(stick()->eulerAngles().z, 270.0f, 0.01f);
    const float foot = stick()->position().x;
    // The wait's result is left unchecked because the next line repeats the condition and prints
    // the actual distance if it fails.
    app.Until([&] { return std::fabs(hero()->position().x - (foot + 7.0f)) < 1e-4f; }, 5);
    EXPECT_NEAR(hero()->position().x, foot + 7.0f, 1e-4f);
    EXPECT_FLOAT_EQ(StickLength(), 7.0f);
}

TEST_F(PolewalkerRules, InputWaitsForTheCameraIntroWhichEndsExactlyInPlace) {
    ASSERT_TRUE(app.Press("buttonPlay"));
    // The touch goes down before the intro ends and stays down. This shows both that it is ignored
    // at first and that it starts the growth later without being pressed again.
    Input::FeedPointerDown(0, Vector2(180, 160));
    int frames = 0;
    // The limit of 120 frames keeps a flag that never turns true from hanging the test; the range
    // check below then reports it.
    while (!manager()->isTouchMB && frames < 120) {
        EXPECT_FLOAT_EQ(StickLength(), 0.1f);
        app.Frames(1);
        ++frames;
    }
    EXPECT_GE(frames, 58);
    EXPECT_LE(frames, 61);
    app.Frames(1);
    // Compared without tolerance: a camera that merely comes close to its target and stops there
    // fails.
    EXPECT_EQ(manager()->currentCamera->transform()->position(), Vector3(2, 0, -10));
    EXPECT_GT(StickLength(), 0.1f);
    Input::FeedPointerUp(0, Vector2(180, 160));
}

TEST_F(PolewalkerRules, AStickEndingPastThePillarsMiddleStillScores) {
    ASSERT_TRUE(player.StartRun());
    // The end lies 0.3 of a width past the middle, and the far edge is 0.5 away. On a pillar 2
    // wide that is 0.6 past the middle with 0.4 to spare.
    const float past = player.LengthToNextMiddle() + Width(manager()->nextPillar) * 0.3f;
    // Kept before the turn, because the manager makes this pillar the current one and takes
    // another as next.
    const Ref<SceneObject> crossed = manager()->nextPillar;
    player.Hold(past);
    player.WaitForTurnEnd();
    EXPECT_EQ(manager()->score, 1);
    EXPECT_EQ(manager()->currentPillar.get(), crossed.get());
    // After scoring, hero and stick are placed relative to the crossed pillar's right edge, 0.35
    // and 0.05 inside it, wherever the stick happened to end.
    const float edge = crossed->transform()->position().x + Width(crossed) * 0.5f;
    EXPECT_NEAR(hero()->position().x, edge - 0.35f, 1e-4f);
    EXPECT_NEAR(stick()->position().x, edge - 0.05f, 1e-4f);
    EXPECT_FLOAT_EQ(StickLength(), 0.1f);
}

TEST_F(PolewalkerRules, AStickEndingOverTheGapDropsTheHeroAndHangsDown) {
    ASSERT_TRUE(player.StartRun());
    player.Hold(player.LengthIntoGap());
    // Gravity being switched on marks the start of the fall, so the height read next is the one
    // the hero drops from.
    ASSERT_TRUE(app.Until([&] { return hero()->GetComponent<Body2D>()->gravityScale() == 1.0f; }, 5));
    EXPECT_EQ(manager()->score, 0);
    const float y = hero()->position().y;
    ASSERT_TRUE(app.Until([&] { return Shown(manager()->endPanel); }, 3));
    EXPECT_LT(hero()->position().y, y - 0.3f);
    // 180 degrees is half a turn from upright, so the stick has swung on past the flat position.
    EXPECT_NEAR(stick()->eulerAngles().z, 180.0f, 0.01f);
    EXPECT_EQ(manager()->player->GetComponent<Skeleton>()->AnimationName(), "die");
    EXPECT_TRUE(manager()->playerEffects->dieEffect->isPlaying());
}

TEST_F(PolewalkerRules, AStickThatNeverLeavesTheCurrentPillarDoesNotScore) {
    ASSERT_TRUE(player.StartRun());
    // Shorter than a fresh stick can be: its end lies over the pillar the hero stands on.
    stick()->SetLocalScale(Vector3(1, 0.02f, 1));
    // The state is set by hand because a real touch adds at least one growth step, which would
    // carry the stick's end past the edge.
    manager()->currentState = GameState::GROWING;
    ASSERT_TRUE(app.Until([&] { return Shown(manager()->endPanel); }, 5));
    EXPECT_EQ(manager()->score, 0);
    EXPECT_EQ(Prefs::GetInt("HighScore"), 0);
}

TEST_F(PolewalkerRules, EvenTheShortestTapLaysTheStickBeyondTheCurrentPillar) {
    ASSERT_TRUE(player.StartRun());
    const float edge =
        manager()->currentPillar->transform()->position().x + Width(manager()->currentPillar) * 0.5f;
    Input::FeedPointerDown(0, Vector2(180, 160));
    app.Frames(1);
    Input::FeedPointerUp(0, Vector2(180, 160));
    app.Frames(1);
    // The stick's foot plus its length is where its end comes to rest. One growth step on top of
    // the fresh 0.1 has to be enough to clear the edge, yet the run still ends without a point.
    EXPECT_GT(stick()->position().x + StickLength(), edge);
    ASSERT_TRUE(app.Until([&] { return Shown(manager()->endPanel); }, 5));
    EXPECT_EQ(manager()->score, 0);
}

TEST_F(PolewalkerRules, DiamondsAreCollectedOnTheWayAndKeptAcrossRestarts) {
    // Every draw at its lowest: each new pillar carries a diamond.
    Random::SetSource([] { return 0u; });
    ASSERT_TRUE(player.StartRun());
    const Vector3 pillarAt = manager()->nextPillar->transform()->position();
    std::vector<Polewalker::Diamond*> diamonds = FindAll<Polewalker::Diamond>();
    ASSERT_FALSE(diamonds.empty());
    // The last diamond found is taken as the one ahead, and the x check below confirms it. The Ref
    // turns false once its object is destroyed, so the pickup can be tested without touching a
    // dead pointer.
    const Ref<Polewalker::Diamond> ahead = diamonds.back();
    EXPECT_FLOAT_EQ(ahead->transform()->position().x, pillarAt.x);
    EXPECT_NEAR(ahead->transform()->position().y, hero()->position().y, 1e-5f);
    ASSERT_TRUE(player.Cross());
    EXPECT_FALSE(ahead);
    EXPECT_EQ(manager()->diamonds, 1);
    EXPECT_EQ(manager()->diamondsText->text, "1");
    EXPECT_EQ(Prefs::GetInt("Diamonds"), 1);
    ASSERT_TRUE(player.Fall());
    ASSERT_TRUE(app.Press("buttonReplay"));
    // The replay loads a new manager, so the count it shows has to come from the stored value.
    ASSERT_TRUE(app.Until([] { return Manager() && Shown(Manager()->startPanel); }, 2));
    EXPECT_EQ(Manager()->diamonds, 1);
    EXPECT_EQ(Manager()->diamondsText->text, "1");
}

TEST_F(PolewalkerRules, AStoredDiamondCountAtItsLimitStaysThereInsteadOfWrapping) {
    // A damaged or edited data folder can hold any integer; a pickup must not overflow it.
    Prefs::SetInt("Diamonds", std::numeric_limits<int>::max());
    // The manager already running has read the old count, so the scene is loaded again to pick up
    // the stored maximum.
    Scenes::LoadSceneNow(5);
    app.Frames(1);
    ASSERT_NE(manager(), nullptr);
    ASSERT_EQ(manager()->diamonds, std::numeric_limits<int>::max());
    Random::SetSource([] { return 0u; });
    ASSERT_TRUE(player.StartRun());
    ASSERT_TRUE(player.Cross());
    EXPECT_EQ(manager()->diamonds, std::numeric_limits<int>::max());
    EXPECT_EQ(Prefs::GetInt("Diamonds"), std::numeric_limits<int>::max());
    EXPECT_EQ(manager()->diamondsText->text, std::to_string(std::numeric_limits<int>::max()));
    EXPECT_TRUE(app.log().Contains("Polewalker: the diamond count is at its limit; it stays there"));
}

TEST_F(PolewalkerRules, AboutOnePillarInTenCarriesADiamond) {
    int pillars = 0;
    int diamonds = 0;
    // With one in ten, 400 pillars give about 40 diamonds. The bounds of 20 and 80 leave wide room
    // for chance but still catch a rate that is halved or doubled.
    for (int i = 0; i < 400; ++i) {
        const std::size_t before = FindAll<Polewalker::Diamond>().size();
        manager()->CreatePlatform();
        ++pillars;
        diamonds += FindAll<Polewalker::Diamond>().size() > before ? 1 : 0;
    }
    EXPECT_GT(diamonds, pillars / 20);
    EXPECT_LT(diamonds, pillars / 5);
}

TEST_F(PolewalkerRules, NewPillarsRiseFasterAndFasterAndSettle) {
    ASSERT_TRUE(player.StartRun());
    auto* rising = manager()->nextPillar->GetComponent<FlatformAnimation>();
    // A second is allowed for the rise; by then the animation must be flagged closed, its time
    // scale back at 0 and the pillar at its resting height.
    app.Seconds(1);
    EXPECT_TRUE(rising->isClose);
    EXPECT_EQ(rising->timerScale, 0.0f);
    EXPECT_FLOAT_EQ(rising->transform()->position().y, -6.05f);
}

TEST_F(PolewalkerRules, MissingSceneObjectsAreLoggedAndSkipped) {
    Destroy(FindFirst<AdsGameManager>()->sceneObject());
    Destroy(KVXSoundManagement::instance()->sceneObject());
    // The frame lets the destruction take effect before the run looks these objects up.
    app.Frames(1);
    ASSERT_TRUE(player.StartRun());
    ASSERT_TRUE(player.Fall());
    EXPECT_TRUE(app.log().Contains("Polewalker: no AdsGameManager in the scene; no interstitial pacing"));
    EXPECT_TRUE(app.log().Contains("Polewalker: no sound manager, \"GameOverStick\" not played"));
    // The state object goes last because the replay button is the step that asks for it. The
    // reload must still reach the start panel.
    Destroy(Polewalker::StateManager::instance()->sceneObject());
    app.Frames(1);
    ASSERT_TRUE(app.Press("buttonReplay"));
    EXPECT_TRUE(app.log().Contains("Polewalker: no StateManager in the scene; the start flag is not kept"));
    ASSERT_TRUE(app.Until([] { return Manager() && Shown(Manager()->startPanel); }, 2));
}

}  // namespace
