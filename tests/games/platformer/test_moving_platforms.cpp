// Platforms that move between two points: the plain move's timing and its exact end, the shuttle's
// waits, the step-on platform's return, the two-button platform and blinking steps.
#include <gtest/gtest.h>

#include "games/platformer/platforms/PlatformActivatedByButtons.h"
#include "games/platformer/platforms/PlatformAutoMoveController.h"
#include "games/platformer/platforms/PlatformBlinkController.h"
#include "games/platformer/platforms/PlatformMoveWhenTouchController.h"
#include "games/platformer/platforms/SelfMovableObject.h"
#include "games/platformer/stage/PuzzlePieces.h"
#include "tests/games/platformer/PuzzleTestSupport.h"

using namespace engine;
using namespace Tandemtrek;
using tandemtrek_test::Character;
using tandemtrek_test::Put;
using tandemtrek_test::StepProbe;
using testing_support::TestApp;

namespace {

// A bare mover from (0, 0) towards (4, 0), with a probe that records its x after every step.
struct MoveRecord {
    std::vector<float> xs;
};

// Leaves the move to the test: it sets the target and speed, and adds a probe without a step
// function, which a test can fill in later.
void Mover(float speed) {
    tandemtrek_test::PuzzleSounds();
    SceneObject* target = SceneObject::Create("Target");
    target->transform()->SetPosition(Vector3(4, 0, 0));
    SceneObject* mover = SceneObject::Create("Mover");
    auto* move = mover->AddComponent<SelfMovableObject>();
    move->Destination = target->transform();
    move->speed = speed;
    mover->AddComponent<StepProbe>();
}

TEST(Moves, DepartsAfterItsDelayAndEndsExactlyAtItsTargetOnce) {
    TestApp app(tandemtrek_test::Fixture([] { Mover(2.0f); }));
    app.Frames(1);
    auto* move = app.Find("Mover")->GetComponent<SelfMovableObject>();
    std::vector<float> xs;
    app.Find("Mover")->GetComponent<StepProbe>()->step = [&] {
        xs.push_back(move->transform()->position().x);
    };
    int finished = 0;
    move->StartMove(Vector3(4, 0, 0), 2.0f, 0.1f, [&] { ++finished; });
    EXPECT_TRUE(AudioManager::Instance()->IsPlaying("Activate"));
    // The delay of 0.1 s and the move of 2.0 s take about 105 steps, so 120 leave some 15 steps in
    // which a second finish or a drift past the target would show.
    tandemtrek_test::Steps(app, 120);
    // Counts the steps spent at the start. A delay of 0.1 s is five steps of 0.02 s; six are
    // accepted because rounding may cost one more.
    const auto still = std::count(xs.begin(), xs.end(), 0.0f);
    EXPECT_TRUE(still == 5 || still == 6) << still;
    // Index of the first step exactly at 4. With 5 still steps the first moving one has index 5,
    // and an arrival at index 104 gives 104 - 5 + 1 = 100 moving steps. If 4 is never hit exactly,
    // the search returns the end and the check fails.
    const auto arrival = std::find(xs.begin(), xs.end(), 4.0f) - xs.begin();
    EXPECT_NEAR(static_cast<double>(arrival - still + 1), 100.0, 1.0) << "2.0 s at 50 steps a second";
    EXPECT_EQ(move->transform()->position(), Vector3(4, 0, 0)) << "exactly at its target";
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(move->isMoving);
}

TEST(Moves, AZeroLengthMoveAndAMoveWithoutSpeedEndInTheirFirstStep) {
    for (const float speed : {2.0f, 0.0f}) {
        TestApp app(tandemtrek_test::Fixture([speed] { Mover(speed); }));
        app.Frames(1);
        auto* move = app.Find("Mover")->GetComponent<SelfMovableObject>();
        int finished = 0;
        // With a speed, the target is the place where the mover already stands; without one, it is
        // 4 units away and has to be reached in a single step.
        const Vector3 end = speed > 0 ? Vector3::zero : Vector3(4, 0, 0);
        move->StartMove(end, 0.0f, 0.1f, [&] { ++finished; });
        // Five or six steps of delay and then the first step of the move. The move must be over by
        // then.
        tandemtrek_test::Steps(app, 7);
        EXPECT_FALSE(move->isMoving) << speed;
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(move->transform()->position(), end);
        // Only the missing speed is worth a message; a move of no length is normal and stays
        // silent.
        EXPECT_EQ(app.log().Count(
                      "SelfMovableObject: Mover has no speed above 0; the move ends at its target at once"),
                  speed > 0 ? 0 : 1);
    }
}

TEST(Moves, AShuttleWaitsAtLeastATenthOfASecondAtEachEnd) {
    TestApp app(tandemtrek_test::Fixture([] {
        tandemtrek_test::PuzzleSounds();
        // Asks for no wait at all, so the waits measured below come from the lower limit in the
        // shuttle itself.
        Pieces::Shuttle(nullptr, Vector3(0, 0, 0), Vector3(1, 0, 0), 2)->delayBeforeMove = 0.0f;
    }));
    auto* shuttle = FindFirst<PlatformAutoMoveController>();
    shuttle->sceneObject()->AddComponent<StepProbe>();
    std::vector<float> xs;
    shuttle->GetComponent<StepProbe>()->step = [&] { xs.push_back(shuttle->transform()->position().x); };
    tandemtrek_test::Steps(app, 150);
    // Runs of steps spent at an end.
    int longestShortWait = 1000;
    int run = 0;
    for (std::size_t i = 1; i < xs.size(); ++i) {
        // Two equal positions in a row at one of the ends mean the shuttle stood still for that
        // step.
        if (xs[i] == xs[i - 1] && (xs[i] == 0.0f || xs[i] == 1.0f)) {
            ++run;
        } else if (run > 0) {
            // A wait counts only once the shuttle has left again, so one cut off by the end of the
            // recording cannot make the result too short.
            longestShortWait = std::min(longestShortWait, run);
            run = 0;
        }
    }
    EXPECT_GE(longestShortWait, 5) << "0.1 s is five steps";
    EXPECT_LT(longestShortWait, 1000) << "it went back and forth";
    EXPECT_GE(*std::max_element(xs.begin(), xs.end()), 1.0f);
}

class PlatformYard : public ::testing::Test {
  protected:
    // The characters start at x -10, away from the pieces, so no platform or button is set off
    // before a test moves one of them with Put.
    void Start(std::function<void()> pieces) {
        app = std::make_unique<TestApp>(tandemtrek_test::Fixture([pieces] {
            tandemtrek_test::PuzzleYard();
            pieces();
            tandemtrek_test::Characters(2, Vector3(-10, 2.5f, 0));
        }));
        app->Frames(2);
    }
    std::unique_ptr<TestApp> app;
};

TEST_F(PlatformYard, AStepOnPlatformGoesWhenLandedOnAndComesBackWhenLeft) {
    Start([] { Pieces::StepOnPlatform(nullptr, Vector3(5, 4, 0), Vector3(5, 6, 0), 3, true); });
    auto* platform = FindFirst<PlatformMoveWhenTouchController>();
    // Drops the character from just above the platform, so that it lands on it; the landing is
    // what starts the move.
    Put(0, 6, 4.3f);
    ASSERT_TRUE(app->Until([&] { return platform->isMoving; }, 2));
    ASSERT_TRUE(app->Until([&] { return platform->IsAt(platform->Pos2()); }, 3));
    EXPECT_NEAR(Character(0)->transform()->position().y, 6.5f + 0.45f, 0.05f) << "the rider came along";
    // Takes the rider away from the platform. It must then go back to its first point by itself
    // and stop there.
    Put(0, 0);
    ASSERT_TRUE(app->Until([&] { return platform->IsAt(platform->Pos1()); }, 4));
    EXPECT_FALSE(platform->isMoving);
}

TEST_F(PlatformYard, ATwoButtonPlatformStartsWithBothAndHeadsBackFromWhereItIs) {
    Start([] {
        ButtonIngameController* a = Pieces::Button(nullptr, Vector3(2, 2, 0), Pieces::ButtonKind::Plain);
        ButtonIngameController* b = Pieces::Button(nullptr, Vector3(8, 2, 0), Pieces::ButtonKind::Plain);
        Pieces::ButtonPlatform(nullptr, Vector3(12, 3, 0), Vector3(12, 7, 0), 2, {a, b});
    });
    auto* platform = FindFirst<PlatformActivatedByButtons>();
    Put(0, 2);
    app->Seconds(1);
    EXPECT_FALSE(platform->isMoving) << "one button of two";
    EXPECT_EQ(platform->transform()->position().y, 3.0f);
    Put(1, 8);
    app->Seconds(1);
    EXPECT_TRUE(platform->isActivated);
    // After one second the platform is on its way between 3 and 7. The turn has to be tested
    // before it arrives, or heading back from midway could not be told from heading back from the
    // end.
    const float midway = platform->transform()->position().y;
    EXPECT_GT(midway, 3.5f);
    EXPECT_LT(midway, 7.0f);
    // Moves the second character off its button. The first still stands on the other one, so
    // losing either button is enough to turn the platform round.
    Put(1, 14);
    app->Frames(3);
    EXPECT_FALSE(platform->isActivated);
    EXPECT_EQ(platform->currentDestination, platform->Pos1());
    // The height was read before the three frames above, in which the platform could still rise a
    // little; the tolerance covers that.
    EXPECT_NEAR(platform->currentStart.y, midway, 0.2f) << "back from where it stood";
    ASSERT_TRUE(app->Until([&] { return platform->IsAt(platform->Pos1()); }, 4));
}

TEST_F(PlatformYard, BlinkingStepsFollowTheirTableWithTheOvershootCarriedOver) {
    Start([] { Pieces::BlinkPlatform(nullptr, Vector3(5, 5, 0), 2, 0.5f); });
    auto* blink = FindFirst<PlatformBlinkController>();
    const auto shown = [blink] {
        return blink->isShow && blink->thisCollider->enabled() &&
               blink->platformGenerator->Container()->sceneObject()->activeSelf();
    };
    // Not simply the opposite of shown: the flag, the collider and the visible blocks must all be
    // off. A step that is half switched, such as invisible but still solid, fails both checks.
    const auto hidden = [blink] {
        return !blink->isShow && !blink->thisCollider->enabled() &&
               !blink->platformGenerator->Container()->sceneObject()->activeSelf();
    };
    // Shown to 0.5 s, hidden to 2.0, shown to 4.0, hidden to 5.5, shown again; 2 frames have run.
    const struct {
        // After the first 0.5 s the step is hidden for 1.5 s and shown for 2 s in turn. Going on
        // from 5.5, it hides at 7.5, shows at 9.0 and hides at 11.0, so 9.3 is shown and 11.8
        // hidden. The late rows sit close enough to a change to reveal time lost at each switch.
        float at;
        bool show;
    } table[] = {{0.3f, true},  {1.0f, false}, {1.9f, false}, {2.2f, true}, {3.9f, true},
                 {4.2f, false}, {5.4f, false}, {5.7f, true},  {9.3f, true}, {11.8f, false}};
    float now = 2.0f / 60.0f;
    for (const auto& row : table) {
        // The times in the table count from the start of the scene, so only the difference to the
        // previous row is run: from 0.3 to 1.0 that is 0.7 s.
        app->Seconds(row.at - now);
        now = row.at;
        EXPECT_TRUE(row.show ? shown() : hidden()) << "at " << row.at;
    }
}

}  // namespace
