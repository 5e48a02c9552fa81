// Rules of the column game pinned on the real scene: jump and double-jump points with one speed
// step per jump, taps that must not count, the lean, the row's layout and recycling, the best
// score, the pause and its button's place beside the moon, the death effect and the sound list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "games/arcade/nightpilfer/NLAudioManager.h"
#include "games/arcade/nightpilfer/PlayerEffects.h"
#include "tests/games/arcade/nightpilfer/NightpilferTestSupport.h"
#include "tests/support/ScreenRects.h"

using namespace engine;
using namespace nightpilfer_test;
using Nightpilfer::PlayerState;
using testing_support::TestApp;

namespace {

// A started run on a world that stands still: the start platform stays under the thief and the
// row does not move, so jumps land where they started.
void StillRun(TestApp& app) {
    // The order matters: the run is started first, then the tweens on the start platform are
    // killed and the row's speed is zeroed. Zero is also the baseline for the speed checks, which
    // read InitMoveSpeed afterwards as a plain multiple of DeltaSpeed. The helper returns void
    // because ASSERT_TRUE can only be used in such a function.
    OpenGame(app);
    ASSERT_TRUE(StartRun(app));
    Tweens::Kill(Row()->InitColumn->transform());
    Row()->InitMoveSpeed = 0.0f;
}

bool Landed(TestApp& app) {
    // Gives false when the thief is still in the air at the limit, so callers assert the result
    // before they check anything about the landing.
    return app.Until([] { return Player()->PlayerState == PlayerState::OnGround; }, 4.0f);
}

// How far the moon's glow stands clear of the pause button on screen, in pixels (negative when
// they cross).
float PauseClearOfMoon() {
    const Rect button = testing_support::ScreenRect(*SceneObject::Find("PauseButton"));
    const auto* glow = SceneObject::Find("MoonGlow")->GetComponent<SpriteRenderer>();
    const Camera* camera = Camera::main();
    // orthographicSize is half the visible height in world units, so a screen 640 pixels high with
    // a size of 5 gives 640 / 10 = 64 pixels per unit.
    const float pixelsPerUnit = static_cast<float>(camera->pixelHeight()) / (2.0f * camera->orthographicSize);
    const Vector3 centre = camera->WorldToScreenPoint(glow->transform()->position());
    // Clamping the glow's centre to the button's edges gives the button's nearest point to it. A
    // centre inside the button is its own nearest point, so the distance is 0 and the result is
    // minus the glow's radius.
    const float nearX = std::clamp(centre.x, button.xMin(), button.xMax());
    const float nearY = std::clamp(centre.y, button.yMin(), button.yMax());
    // The glow is treated as a circle whose radius is half the width of its bounds, turned into
    // pixels to match the button's rectangle.
    return std::hypot(centre.x - nearX, centre.y - nearY) - glow->bounds().extents.x * pixelsPerUnit;
}

}  // namespace

TEST(NightpilferRules, AJumpADoubleJumpAndALandingGiveThreePointsAndTwoSpeedSteps) {
    TestApp app(At(kBeforeUnlock));
    StillRun(app);
    const float step = Row()->DeltaSpeed;
    TapOnce(app);
    EXPECT_EQ(Player()->PlayerState, PlayerState::JumpOnce);
    EXPECT_FLOAT_EQ(Player()->thisRigidbody->velocity().y, Player()->JumpForce);
    EXPECT_EQ(Player()->PlayerScore, 1);
    // The wait lets the first jump's speed change before the second tap, so the next velocity
    // check can tell a replaced speed from an added one.
    app.Frames(20);
    TapOnce(app);
    EXPECT_EQ(Player()->PlayerState, PlayerState::JumpTwice);
    // The second jump sets the upward speed to 0.8 of JumpForce, whatever was left of the first
    // jump's speed.
    EXPECT_FLOAT_EQ(Player()->thisRigidbody->velocity().y, 0.8f * Player()->JumpForce);
    // The first jump gives 1 point and the second 2, so the score goes 0, 1, 3; the landing
    // further down adds nothing.
    EXPECT_EQ(Player()->PlayerScore, 3);
    // A third tap in the air does nothing.
    app.Frames(5);
    TapOnce(app);
    EXPECT_EQ(Player()->PlayerScore, 3);
    ASSERT_TRUE(Landed(app));
    EXPECT_FALSE(Player()->isDead);
    EXPECT_EQ(Player()->PlayerScore, 3);
    EXPECT_EQ(Ui()->Score(), 3);
    EXPECT_EQ(SceneObject::Find("ScoreText")->GetComponent<Text>()->text, "3");
    // The speed started at 0 and each counted jump took one DeltaSpeed off it. The third tap and
    // the landing leave it alone, hence exactly two steps.
    EXPECT_FLOAT_EQ(Row()->InitMoveSpeed, -2.0f * step);
}

TEST(NightpilferRules, TwoTouchesBeganInOneFrameJumpAndDoubleJumpAtOnce) {
    TestApp app(At(kBeforeUnlock));
    StillRun(app);
    // Two pointer ids go down before any frame runs, so the single frame that follows has to
    // handle both touches: the first as a jump, the second as a double jump.
    Input::FeedPointerDown(0, Vector2(100, 300));
    Input::FeedPointerDown(1, Vector2(200, 300));
    app.Frames(1);
    Input::FeedPointerUp(0, Vector2(100, 300));
    Input::FeedPointerUp(1, Vector2(200, 300));
    EXPECT_EQ(Player()->PlayerState, PlayerState::JumpTwice);
    EXPECT_EQ(Player()->PlayerScore, 3);
    EXPECT_FLOAT_EQ(Row()->InitMoveSpeed, -2.0f * Row()->DeltaSpeed);
}

TEST(NightpilferRules, EachJumpLeansTheThiefBackAndItStraightensTwentyTimesSlower) {
    TestApp app(At(kBeforeUnlock));
    StillRun(app);
    TapOnce(app);
    // The lean may not show in the very frame of the tap, so this waits for the first moment it is
    // above zero and reads it before it has begun to shrink.
    app.Until([] { return Player()->turn > 0.0f; }, 0.1f);
    EXPECT_NEAR(Player()->turn, 0.4f, 1e-5f);
    EXPECT_NEAR(Player()->thisRigidbody->rotation(), 12.0f, 1e-3f);
    const float turn = Player()->turn;
    const auto steps = Time::fixedStepCount();
    app.Frames(12);
    // The loss is divided by physics steps, not frames, because the two need not run one to one.
    // At 0.02 a step the lean of 0.4 lasts 0.4 / 0.02 = 20 steps, so the sampled stretch must stay
    // shorter than that.
    const float perStep = (turn - Player()->turn) / static_cast<float>(Time::fixedStepCount() - steps);
    EXPECT_NEAR(perStep, 0.02f, 1e-4f);
}

TEST(NightpilferRules, TapsOnAPausedGameAndAfterDeathDoNotJump) {
    TestApp app(At(kBeforeUnlock));
    StillRun(app);
    ASSERT_TRUE(app.Press("PauseButton"));
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(Shown("PausePanel"));
    EXPECT_FALSE(Shown("PlayingPanel"));
    // Frames keep running at time scale 0, so this tap does reach the game and has to be turned
    // down there; state, score and speed all stay as they were.
    TapOnce(app);
    app.Frames(2);
    EXPECT_EQ(Player()->PlayerState, PlayerState::OnGround);
    EXPECT_EQ(Player()->PlayerScore, 0);
    EXPECT_FLOAT_EQ(Row()->InitMoveSpeed, 0.0f);

    // Its "exit" resumes.
    ASSERT_TRUE(app.Press("ExitButton"));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(Shown("PlayingPanel"));
    EXPECT_FALSE(Shown("PausePanel"));
    TapOnce(app);
    EXPECT_EQ(Player()->PlayerScore, 1);

    // The thief must be back on the ground first, or a refused tap could be put down to the jump
    // still in progress.
    ASSERT_TRUE(Landed(app));
    Manager()->GameOver();
    Player()->isDead = true;
    TapOnce(app);
    app.Frames(2);
    EXPECT_EQ(Player()->PlayerScore, 1);
    // The thief had landed, yet the state reads JumpTwice while the score is still 1. Here that
    // state does not mean a jump was made; the unchanged score is what shows that the tap did not
    // count.
    EXPECT_EQ(Player()->PlayerState, PlayerState::JumpTwice);
}

TEST(NightpilferRules, TheRowIsLaidOutAtRandomAndRecycledColumnsComeBackNarrow) {
    TestApp app(At(kBeforeUnlock));
    OpenGame(app);
    Nightpilfer::NLColumnManager* row = Row();
    ASSERT_EQ(row->Columns.size(), 6u);
    // The re-entry point is where the scene placed the column at index count - ratio.
    EXPECT_FLOAT_EQ(row->lastColumnPos.x, 49.0f);
    EXPECT_FLOAT_EQ(row->lastColumnPos.y, 0.0f);
    float cursor = row->transform()->position().x;
    for (const auto& column : row->Columns) {
        const Vector3 scale = column->transform()->localScale();
        const Vector3 position = column->transform()->position();
        EXPECT_GE(scale.x, 1.0f);
        EXPECT_LE(scale.x, row->MaxColumnWidth);
        EXPECT_EQ(scale.z, 0.0f);
        // Each column stands its own width past the cursor, which then moves on by that width plus
        // the spacing. With the row at 0, a spacing of 4 and widths of 1 and 3, the columns stand
        // at 1 and at 5 + 3 = 8.
        EXPECT_NEAR(position.x, cursor + scale.x, 1e-4f);
        // Heights are whole numbers from -5 to 4, both ends included.
        EXPECT_EQ(position.y, std::floor(position.y));
        EXPECT_GE(position.y, -5.0f);
        EXPECT_LE(position.y, 4.0f);
        cursor += scale.x + row->distanceBetweenTwoCol;
    }

    // Nothing moves before the tap.
    const float x0 = row->Columns[0]->transform()->position().x;
    app.Seconds(1.0f);
    EXPECT_EQ(row->Columns[0]->transform()->position().x, x0);

    ASSERT_TRUE(StartRun(app));
    // A kinematic trigger is neither pulled down nor stopped by the columns, so the row can be
    // watched for a long time without scripted jumps.
    Player()->thisRigidbody->SetBodyType(BodyType2D::Kinematic);
    Player()->GetComponent<Collider2D>()->SetIsTrigger(true);
    // Holds column indices, so a column that comes round twice counts once and the loop ends only
    // when each has been recycled or the 1800 frames are used up.
    std::set<int> recycled;
    const float limit = row->transform()->position().x - row->distanceBetweenTwoCol * row->ratio;
    for (int frame = 0; frame < 60 * 30 && recycled.size() < row->Columns.size(); ++frame) {
        std::vector<float> before;
        for (const auto& column : row->Columns) before.push_back(column->transform()->position().x);
        app.Frames(1);
        for (std::size_t i = 0; i < row->Columns.size(); ++i) {
            const Vector3 position = row->Columns[i]->transform()->position();
            // Columns travel towards smaller x, so a larger x than a frame ago can only mean the
            // column was sent back to the re-entry point.
            if (position.x <= before[i]) continue;
            // InitMoveSpeed / 60 is one frame's travel at 60 frames a second; the last seen
            // position is shifted by it before being held against the limit.
            EXPECT_LT(before[i] - row->InitMoveSpeed / 60.0f, limit);
            EXPECT_FLOAT_EQ(position.x, row->lastColumnPos.x);
            EXPECT_EQ(row->Columns[i]->transform()->localScale().x, 1.0f);
            EXPECT_EQ(row->Columns[i]->transform()->localScale().z, 0.0f);
            recycled.insert(static_cast<int>(i));
        }
    }
    EXPECT_EQ(recycled.size(), row->Columns.size());
}

TEST(NightpilferRules, TheBestScoreOnlyRises) {
    TestApp app(At(kBeforeUnlock));
    // Stored before the scene opens, so the run's single point meets an existing best of 50 and
    // must not overwrite it.
    Prefs::SetInt("NLHighScore", 50);
    StillRun(app);
    TapOnce(app);
    Manager()->GameOver();
    app.Frames(1);
    EXPECT_EQ(Prefs::GetInt("NLHighScore", -1), 50);
    EXPECT_EQ(Prefs::GetInt("CurrentScore", -1), 1);
    EXPECT_EQ(SceneObject::Find("TextHighScore")->GetComponent<Text>()->text, "50");
    EXPECT_EQ(SceneObject::Find("TextScore")->GetComponent<Text>()->text, "1");
}

TEST(NightpilferRules, TheGameTurnsTheScreenUpright) {
    TestApp app(At(kBeforeUnlock));
    // Starting from landscape makes sure the portrait reading comes from opening the game and not
    // from a default.
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    OpenGame(app);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
}

TEST(NightpilferRules, ThePauseButtonStaysClearOfTheMoonBeforeTheTapThroughThePanAndInPlay) {
    for (const Vector2 size : {Vector2(360, 640), Vector2(360, 780)}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(size.x)) + "x" +
                     std::to_string(static_cast<int>(size.y)));
        TestApp app(At(kBeforeUnlock));
        // The size is set before the game opens, so the scene is laid out for this screen shape
        // from its first frame.
        Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        OpenGame(app);
        EXPECT_GT(PauseClearOfMoon(), 0.0f) << "before the tap";
        ASSERT_TRUE(app.Press("TapLick"));
        // The smallest clearance of all frames is kept, because a button that is clear at both
        // ends of the pan could still cross the moon on the way.
        float closest = PauseClearOfMoon();
        for (int frame = 0; frame < 90 && Manager()->GameState != Nightpilfer::GameState::Playing; ++frame) {
            app.Frames(1);
            closest = std::min(closest, PauseClearOfMoon());
        }
        ASSERT_EQ(Manager()->GameState, Nightpilfer::GameState::Playing);
        EXPECT_GT(closest, 0.0f) << "during the camera's pan";
        EXPECT_GT(PauseClearOfMoon(), 0.0f) << "in play";
    }
}

TEST(NightpilferRules, TheDeathSparkleRunsOnlyOnceTheThiefIsDead) {
    TestApp app(At(kBeforeUnlock));
    StillRun(app);
    auto* effects = FindFirst<PlayerEffects>();
    ASSERT_NE(effects, nullptr);
    EXPECT_TRUE(app.log().Contains("No Effect"));
    // Both log checks hold together only when Contains matches a whole entry, since the text "No
    // Effect" itself ends in "Effect".
    EXPECT_FALSE(app.log().Contains("Effect"));
    EXPECT_FALSE(effects->jumpingEffect->isPlaying());
    Player()->isDead = true;
    app.Frames(3);
    EXPECT_TRUE(app.log().Contains("Effect"));
    EXPECT_TRUE(effects->jumpingEffect->isPlaying());
}

TEST(NightpilferRules, TheSoundListHoldsEveryKeyTheGamePlays) {
    TestApp app(At(kBeforeUnlock));
    OpenGame(app);
    auto* sounds = FindFirst<Nightpilfer::NLAudioManager>();
    ASSERT_NE(sounds, nullptr);
    std::set<std::string> keys;
    for (const KVXSound& sound : sounds->sounds) keys.insert(sound.name);
    // Comparing whole sets fails on a missing key and on an extra one alike, so a new sound has to
    // be added here too.
    EXPECT_EQ(keys,
              (std::set<std::string>{"Vexmoor_Jump", "Point", "Hop", "ScoreX2", "Fall", "Death", "Button"}));
    StillRun(app);
    TapOnce(app);
    TapOnce(app);
    ASSERT_TRUE(Landed(app));
    EXPECT_FALSE(app.log().Contains("is not found"));
}
