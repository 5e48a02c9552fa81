#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "tests/support/TestApp.h"

using namespace engine;

TEST(InputFrames, APressAndReleaseBetweenTwoFramesReadsDownThenUp) {
    Input::Reset();
    Input::FeedKey(KeyCode::Space, true);
    Input::FeedKey(KeyCode::Space, false);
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
    EXPECT_EQ(Input::RawTouches().size(), 1u);
    Input::SetSwallowed(false);
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    Input::Reset();
}
