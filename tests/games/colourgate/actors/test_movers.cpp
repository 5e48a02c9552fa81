// The section movers on a bare engine: waypoints walked forward with a jump at the wrap, walked
// backward from the start, and the steady turn of the physics-step rotator.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "games/colourgate/actors/MovingObject.h"
#include "games/colourgate/actors/RorateScript.h"
#include "tests/support/TestApp.h"

using namespace engine;
using Lumora::Modules::Orbshift::MovingObject;
using Lumora::Modules::Orbshift::RorateScript;
using Lumora::Modules::Orbshift::Waypoint;

namespace {

// Waypoints are offsets from the start position: with the object at x = 1, offsets 0 and 2 put the
// two stops at x = 1 and x = 3. The fields are set while the BuildScope is still open, before any
// frame runs.
MovingObject* Mover(bool reverse, float waitTime) {
    BuildScope scope;
    SceneObject* object = SceneObject::Create("Mover");
    object->transform()->SetLocalPosition(Vector3(1, 0, 0));
    auto* mover = object->AddComponent<MovingObject>();
    mover->waypoints = {Waypoint{Vector2::zero, waitTime}, Waypoint{Vector2(2, 0), waitTime}};
    mover->isReverse = reverse;
    mover->moveSpeed = 2;
    return mover;
}

float X(const MovingObject* mover) { return mover->transform()->localPosition().x; }

}  // namespace

// Despite its name, isReverse = true is the forward walk. At speed 2 the two units between the
// stops take one second, with half a second of waiting at either end.
TEST(MovingObject, ForwardItWalksToTheNextWaypointAndJumpsBackAtTheWrap) {
    testing_support::BareEngine engine;
    MovingObject* mover = Mover(true, 0.5f);
    engine.Frames(2);
    EXPECT_EQ(mover->currentWaypoint, 0);
    engine.Seconds(0.55f);
    EXPECT_EQ(mover->currentWaypoint, 1);
    // About half a second of walking covers one unit, so x is near 2. The wide bounds absorb the
    // frames around the end of the wait.
    engine.Seconds(0.5f);
    EXPECT_GT(X(mover), 1.5f);
    EXPECT_LT(X(mover), 2.5f);
    engine.Seconds(0.55f);
    EXPECT_NEAR(X(mover), 3.0f, 1e-4f);
    EXPECT_TRUE(mover->isWaiting);
    // Past the last waypoint it starts again from the first, placed there at once.
    engine.Seconds(0.5f);
    EXPECT_EQ(mover->currentWaypoint, 0);
    EXPECT_FLOAT_EQ(X(mover), 1.0f);
}

// With isReverse false the step back from index 0 wraps to index 1. That wrap is a jump, so x
// reads 3 as soon as the index changes.
TEST(MovingObject, BackwardFromTheFirstWaypointItJumpsToTheLastAndWaitsThere) {
    testing_support::BareEngine engine;
    MovingObject* mover = Mover(false, 0.5f);
    engine.Frames(2);
    EXPECT_EQ(mover->currentWaypoint, 0);
    EXPECT_TRUE(mover->isWaiting);
    engine.Seconds(0.55f);
    EXPECT_EQ(mover->currentWaypoint, 1);
    EXPECT_FLOAT_EQ(X(mover), 3.0f);
    engine.Seconds(0.55f);
    // Then it walks back towards the first one.
    EXPECT_EQ(mover->currentWaypoint, 0);
    engine.Seconds(0.25f);
    EXPECT_LT(X(mover), 3.0f);
}

// Without waypoints the rotation is the part left to check. The factors 100 and 0.01 cancel, so
// after about one second the angle is sin(1) * 180, roughly 151 degrees.
TEST(MovingObject, ASwingFollowsTheSineOfTimeAroundTheStartAngle) {
    testing_support::BareEngine engine;
    MovingObject* mover = Mover(true, 0);
    mover->waypoints.clear();
    mover->rotateSpeed = 100;
    mover->rotatePingPong = true;
    engine.Seconds(1.0f);
    const float expected = std::sin(Time::time() * 100 * 0.01f) * 180.0f;
    // DeltaAngle gives the signed difference, so an angle reported in the 0 to 360 range still
    // compares with a sine that can be negative.
    EXPECT_NEAR(math::DeltaAngle(0, mover->transform()->localEulerAngles().z), expected, 0.5f);
}

TEST(RorateScript, TurnsBySpeedDegreesPerSecondOfPhysicsSteps) {
    testing_support::BareEngine engine;
    SceneObject* object = SceneObject::Create("Turner");
    object->AddComponent<RorateScript>()->speed = 30;
    // The tolerance of one degree equals a thirtieth of a second of turning at this speed.
    engine.Seconds(1.0f);
    EXPECT_NEAR(object->transform()->eulerAngles().z, 30.0f, 1.0f);
}
