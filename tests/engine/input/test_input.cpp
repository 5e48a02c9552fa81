/*
 * Checks how raw input events become the state a game reads each frame. The Feed calls hand in
 * keys, pointers, mouse motion and wheel turns, BeginFrame takes them in, and the getters then
 * answer for that frame. Input is static and shared, so each test starts with Reset, and a test
 * that turns swallowing on turns it off again.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "tests/support/TestApp.h"

using namespace engine;

TEST(InputFrames, APressAndReleaseBetweenTwoFramesReadsDownThenUp) {
    Input::Reset();
    Input::FeedKey(KeyCode::Space, true);
    Input::FeedKey(KeyCode::Space, false);
    // Both events arrive before one frame, so the release waits for the next BeginFrame. Otherwise
    // a quick tap would never read as down.
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}

TEST(InputFrames, APointerIsATouchAndTheMouseWithPhases) {
    Input::Reset();
    Input::FeedPointerDown(0, {10, 20});
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Input::FeedPointerMove(0, {15, 20});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // Measured from the position in the frame before: 15 - 10 = 5.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 0));
    Input::FeedPointerUp(0, {15, 20});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(InputFrames, LosingFocusReleasesHeldAndJustFedPresses) {
    Input::Reset();
    Input::FeedKey(KeyCode::A, true);
    Input::BeginFrame();
    Input::FeedKey(KeyCode::B, true);
    Input::FeedPointerDown(0, {1, 1});
    // A has been held since an earlier frame, while B and the pointer were only just fed. Two
    // frames follow because a fresh press gets its frame down before its release, as with the
    // quick tap.
    Input::ReleaseAll();
    Input::BeginFrame();
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::B));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // The touch reads as ended for one frame, then is gone.
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(InputFrames, ASwallowedInputHidesEverythingFromTheGame) {
    Input::Reset();
    Input::FeedKey(KeyCode::Space, true);
    Input::FeedPointerDown(0, {5, 5});
    Input::BeginFrame();
    Input::SetSwallowed(true);
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::touchCount(), 0);
    // Swallowing hides input from the getters without dropping it: the raw touch stays listed, and
    // the held key reads as down again once swallowing ends.
    EXPECT_EQ(Input::RawTouches().size(), 1u);
    Input::SetSwallowed(false);
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    Input::Reset();
}

TEST(InputMouse, RightAndMiddleButtonsAreKeysAndMouseButtons) {
    Input::Reset();
    Input::FeedMouseButton(1, true);
    Input::FeedMouseButton(2, true);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButton(2));
    EXPECT_TRUE(Input::GetKey(KeyCode::Mouse1));
    // Button 1 answers under three names: mouse button 1, KeyCode::Mouse1 and "Fire2".
    EXPECT_TRUE(Input::GetButton("Fire2"));
    EXPECT_FALSE(Input::GetMouseButton(0));
    Input::ReleaseAll();
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::GetMouseButton(2));
}

TEST(InputMouse, OwnMotionDrivesTheLookAxesEvenWhenThePositionStops) {
    Input::Reset();
    // At the window's edge (or locked) the position no longer moves but the mouse's motion goes on.
    Input::FeedPointerMove(0, {640, 100});
    Input::BeginFrame();
    Input::FeedPointerMove(0, {640, 100});
    Input::FeedMouseMotion({30, -10});
    // Motion within a frame adds up: 30 + 20 = 50 and -10 + 0 = -10, which the axes scale by 0.1
    // to 5 and -1.
    Input::FeedMouseMotion({20, 0});
    Input::BeginFrame();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse X"), 5.0f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse Y"), -1.0f);
    // One frame's motion only; without motion fed the axes fall back to the position's change.
    Input::FeedPointerMove(0, {630, 100});
    Input::BeginFrame();
    // The position went from 640 to 630, and the same scale turns -10 into -1.
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse X"), -1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse Y"), 0.0f);
}

TEST(InputMouse, TheWheelCountsForOneFrameAndIsSwallowedWithTheRest) {
    Input::Reset();
    Input::FeedWheel({0, 1});
    // Wheel turns within one frame add up, 1 + 2 = 3, and the axis gives the sum unscaled.
    Input::FeedWheel({0, 2});
    Input::BeginFrame();
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 3));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 3.0f);
    Input::BeginFrame();
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));
    Input::FeedWheel({0, -1});
    Input::BeginFrame();
    // The turn of -1 was taken in by the frame above, so there is a value here to hide.
    Input::SetSwallowed(true);
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);
    Input::SetSwallowed(false);
}

TEST(InputFrames, APressIsHeldOverForTheNextPhysicsStepOnly) {
    Input::Reset();
    Input::FeedKey(KeyCode::F, true);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDownForPhysicsStep(KeyCode::F));
    // A frame with no physics step: the press is gone from the frame but kept for the step.
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::F));
    EXPECT_TRUE(Input::GetKeyDownForPhysicsStep(KeyCode::F));
    // Ending the step drops the kept press, so a second step would not act on it again.
    Input::EndPhysicsStep();
    EXPECT_FALSE(Input::GetKeyDownForPhysicsStep(KeyCode::F));
    // Held on, it is not pressed again.
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDownForPhysicsStep(KeyCode::F));
    EXPECT_FALSE(Input::GetKeyDownForPhysicsStep(KeyCode::None));
    Input::SetSwallowed(true);
    Input::FeedKey(KeyCode::F, false);
    // G goes down while input is swallowed, so the getter for physics steps has to hide it just as
    // the frame getters do.
    Input::FeedKey(KeyCode::G, true);
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDownForPhysicsStep(KeyCode::G));
    Input::SetSwallowed(false);
    Input::Reset();
}
