// The first-person controller on the range: landings and fall damage, look smoothing and its clamp,
// jumps, speeds, crouching and what bad input does.
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/input/Cursor.h"
#include "tests/kits/shooter/RangeTest.h"

using namespace engine;
using MossgateFPS::FPSController;
using MossgateFPS::InputManager;

namespace {

// Pins down the first-person controller's numbers by writing its state directly, running a known
// count of frames and reading back health, stamina, speed and position. Timing matters throughout:
// smoothing, landings and changes of height take effect over frames, so the tests let motion
// settle before they measure. Crouching, swimming and the touch stick are static state shared
// beyond one controller object. The touch tests at the end use a fixture of their own and feed the
// stick's vector in place of keys.
class Controller : public kit_test::RangeTest {};

TEST_F(Controller, LandingsAfterAirTimeHurtOnlyPastTheHardLandingTime) {
    struct Case {
        float airTime;
        const char* state;
        int health;
    };
    // Both limits belong to the milder side: 0.3 is no landing yet and 2.0 is still soft. Past
    // that, the loss is ten points per second of air time in whole points, so 2.05 costs 20 and
    // 2.5 costs 25.
    const Case cases[] = {{0.3f, "Idle", 100},
                          {0.31f, "SoftLanding", 100},
                          {2.0f, "SoftLanding", 100},
                          {2.05f, "HardLanding", 80},
                          {2.5f, "HardLanding", 75}};
    auto* camera = engine::Camera::main()->GetComponent<Animator>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.airTime);
        // Back to idle first, so the state read below comes from this case's landing and not the
        // one before.
        camera->Play("Idle");
        app.Frames(1);
        stats->health = 100;
        // The player is standing on the ground, so air time written by hand makes the next frame
        // count as a landing.
        controller->airTime = c.airTime;
        app.Frames(1);
        EXPECT_EQ(stats->health, c.health);
        // The health changes in the landing frame; the animator gets one more to enter its new
        // state.
        app.Frames(1);
        EXPECT_TRUE(camera->GetCurrentAnimatorStateInfo(0).IsName(c.state));
        EXPECT_FLOAT_EQ(controller->airTime, 0);
    }
}

TEST_F(Controller, StandingLongDoesNotPileUpGravitySoALedgeStepLandsSoftly) {
    // On the ledge's top, facing its north edge, for a minute.
    Teleport({-22, 4.95f, 7.5f});
    app.Seconds(60);
    // Standing still keeps a small downward speed of about 2. If gravity added up over the minute,
    // the step off the ledge would start at a far greater speed.
    EXPECT_GT(controller->moveDirection.y, -2.01f);
    app.Key(KeyCode::W, true);
    float longest = 0;
    int health = stats->health;
    // The frame limit ends the loop even if the player never leaves the ledge; the height check
    // below then fails.
    for (int i = 0; i < 240 && Player()->position().y > 1; ++i) {
        app.Frames(1);
        // Landing sets the air time back to zero, so the longest value has to be remembered during
        // the fall.
        longest = std::max(longest, controller->airTime);
    }
    app.Frames(3);
    app.Key(KeyCode::W, false);
    EXPECT_LT(Player()->position().y, 1.0f);
    EXPECT_NEAR(longest, 0.7f, 0.12f);
    EXPECT_EQ(stats->health, health);
    EXPECT_FLOAT_EQ(controller->airTime, 0);
}

TEST_F(Controller, LookSmoothingFollowsTheMouseAndThePitchStaysWithinTheClamp) {
    controller->sensitivity = Vector2(0.5f, 0.5f);
    controller->_smoothMouse = Vector2::zero;
    controller->_mouseAbsolute = Vector2::zero;
    // Each frame covers a third of what is left to 1.5: 0 + 1.5/3 = 0.5, then 0.5 + 1/3 = 0.8333,
    // then 0.8333 + 0.6667/3 = 1.0556.
    const float expected[] = {0.5f, 0.8333f, 1.0556f};
    for (float e : expected) {
        app.MouseMotion(10, 0);
        app.Frames(1);
        EXPECT_NEAR(controller->_smoothMouse.x, e, 1e-3f);
    }
    app.Frames(30);
    controller->_smoothMouse = Vector2::zero;
    controller->_mouseAbsolute = Vector2(0, 70);
    // Recoil is added to the pitch before the clamp: 70 + 50 = 120 is cut to 80, and the recoil is
    // then spent.
    controller->recoil = Vector2(0, 50);
    app.Frames(1);
    EXPECT_FLOAT_EQ(controller->_mouseAbsolute.y, 80);
    EXPECT_EQ(controller->recoil, Vector2::zero);
}

TEST_F(Controller, AHugeMouseJumpOnlyTurnsAndAPauseMovesNothing) {
    const Vector3 before = Player()->position();
    app.MouseMotion(100000, -100000);
    app.Frames(2);
    EXPECT_FLOAT_EQ(controller->_mouseAbsolute.y, -80);
    EXPECT_LT(Vector3::Distance(Player()->position(), before), 0.01f);
    EXPECT_NEAR(controller->camHolder->eulerAngles().x, 80, 0.5f);

    Time::SetTimeScale(0);
    app.Key(KeyCode::W, true);
    app.Frames(30);
    EXPECT_LT(Vector3::Distance(Player()->position(), before), 0.01f);
    // No time passes in a paused frame, and a speed found by dividing by it would not be a number.
    const float speed = controller->GetVelocityMagnitude();
    EXPECT_FALSE(std::isnan(speed));
    EXPECT_EQ(speed, 0);
    // The time scale is set through a static call, so it is put back here and not left at zero.
    Time::SetTimeScale(1);
    app.Key(KeyCode::W, false);
}

TEST_F(Controller, JumpsCostStaminaOnTheGroundAndTheTouchJumpAlways) {
    stats->useConsumeSystem = false;
    // A jump costs 5 and needs more than that: exactly 5 is refused, while 5.1 further down jumps
    // and leaves 0.1.
    stats->stamina = 5;
    app.Key(KeyCode::Space, true);
    app.Frames(1);
    app.Key(KeyCode::Space, false);
    app.Frames(1);
    EXPECT_FLOAT_EQ(stats->stamina, 5);
    EXPECT_LE(controller->moveDirection.y, 0);

    app.Frames(10);
    stats->stamina = 5.1f;
    app.Key(KeyCode::Space, true);
    app.Frames(1);
    app.Key(KeyCode::Space, false);
    EXPECT_NEAR(stats->stamina, 0.1f, 1e-4f);
    EXPECT_GT(controller->moveDirection.y, 4);
    app.Frames(5);
    EXPECT_GT(Player()->position().y, 1.1f);

    // The touch button needs no ground and no stamina.
    stats->stamina = 2;
    // Called while the player is still in the air. The cost is taken regardless, 2 - 5 = -3, and
    // the upward speed is set to 4.5, not added to what was there.
    controller->JumpBtn();
    EXPECT_FLOAT_EQ(stats->stamina, -3);
    EXPECT_FLOAT_EQ(controller->moveDirection.y, 4.5f);
}

// Metres walked in one second with the given keys held.
float Walked(kit_test::RangeTest& t, std::initializer_list<KeyCode> keys) {
    for (KeyCode k : keys) t.app.Key(k, true);
    // Gets up to speed before the measured second begins, so the start does not lower the result.
    t.app.Frames(12);
    const Vector3 from = t.Player()->position();
    t.app.Seconds(1);
    const Vector3 to = t.Player()->position();
    for (KeyCode k : keys) t.app.Key(k, false);
    t.app.Frames(20);
    // Height is left out, so only the distance over the ground counts.
    return Vector3::Distance(Vector3(from.x, 0, from.z), Vector3(to.x, 0, to.z));
}

TEST_F(Controller, WalkRunAndCrouchSpeedsAndJumpEndsACrouch) {
    EXPECT_NEAR(Walked(*this, {KeyCode::S}), 3, 0.1f);
    EXPECT_NEAR(Walked(*this, {KeyCode::W, KeyCode::LeftShift}), 6, 0.15f);
    app.Key(KeyCode::C, true);
    app.Frames(1);
    app.Key(KeyCode::C, false);
    app.Frames(30);
    EXPECT_TRUE(FPSController::crouch);
    EXPECT_LT(controller->characterController->height(), 1.2f);
    EXPECT_NEAR(Walked(*this, {KeyCode::S}), 1.5f, 0.1f);
    app.Key(KeyCode::Space, true);
    app.Frames(1);
    app.Key(KeyCode::Space, false);
    EXPECT_FALSE(FPSController::crouch);

    FPSController::isSwimming = true;
    // Swimming is the exception: the same key that ended the crouch above must now leave it alone.
    FPSController::crouch = true;
    app.Key(KeyCode::Space, true);
    app.Frames(1);
    app.Key(KeyCode::Space, false);
    EXPECT_TRUE(FPSController::crouch);
}

TEST_F(Controller, LosingFocusStopsTheWalk) {
    app.Key(KeyCode::W, true);
    app.Frames(20);
    // W is never released through the app here, so the walk can stop only because the held keys
    // are dropped.
    Input::ReleaseAll();
    app.Frames(20);
    const Vector3 stopped = Player()->position();
    app.Frames(30);
    EXPECT_LT(Vector3::Distance(Player()->position(), stopped), 0.01f);
}

TEST_F(Controller, TheDesktopRangeLocksAndHidesTheCursor) {
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::Locked);
    EXPECT_FALSE(Cursor::visible());
}

class TouchController : public kit_test::TouchRangeTest {};

TEST_F(TouchController, TheStickRunsPastHalfWayAndWalksBelow) {
    auto walked = [&](float y) {
        InputManager::joystickInputVector = Vector2(0, y);
        app.Frames(12);
        const Vector3 from = Player()->position();
        app.Seconds(1);
        const Vector3 to = Player()->position();
        // The stick's vector is static and keeps its value until it is changed, so it is centred
        // again before the next measurement.
        InputManager::joystickInputVector = Vector2::zero;
        app.Frames(20);
        return Vector3::Distance(Vector3(from.x, 0, from.z), Vector3(to.x, 0, to.z));
    };
    // Unnormalised: speed times the stick's length.
    EXPECT_NEAR(walked(0.6f), 6 * 0.6f, 0.15f);
    // Exactly half way still walks: 3 * 0.5 = 1.5 metres in the second, against 6 * 0.6 = 3.6
    // above.
    EXPECT_NEAR(walked(0.5f), 3 * 0.5f, 0.1f);
}

}  // namespace
