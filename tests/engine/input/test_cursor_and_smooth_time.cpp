/*
 * Checks the cursor's lock and visibility, the smoothed frame time, and the mouse lines of an
 * input script. The first two advance a BareEngine by whole frames and read static state
 * afterwards. The last parses text, feeds its actions through a ScriptPlayer and calls
 * Input::BeginFrame before reading the mouse.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/input/Cursor.h"
#include "engine/runner/Script.h"
#include "tests/support/TestApp.h"

using namespace engine;

TEST(CursorState, AHeadlessRunKeepsWhatWasAskedAndEveryRunStartsFree) {
    {
        testing_support::BareEngine engine;
        EXPECT_TRUE(Cursor::visible());
        EXPECT_EQ(Cursor::lockState(), CursorLockMode::None);
        Cursor::SetLockState(CursorLockMode::Locked);
        Cursor::SetVisible(false);
        engine.Frames(2);
        EXPECT_EQ(Cursor::lockState(), CursorLockMode::Locked);
        EXPECT_FALSE(Cursor::visible());
    }
    // The first engine is gone by now, and its locked, hidden cursor must not carry over.
    testing_support::BareEngine next;
    EXPECT_TRUE(Cursor::visible());
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::None);
}

TEST(SmoothFrameTime, MovesAFifthOfTheWayToEachFrameAndStopsWithThePause) {
    testing_support::BareEngine engine;
    engine.Frames(1);
    EXPECT_NEAR(Time::smoothDeltaTime(), 1.0f / 60, 1e-6);
    // At scale 0 each frame keeps four fifths of the last value: 1, 0.8, then 0.64 sixtieths.
    // Resuming gives 0.64 * 0.8 + 0.2 = 0.712.
    Time::SetTimeScale(0);
    engine.Frames(1);
    EXPECT_NEAR(Time::smoothDeltaTime(), 0.8f / 60, 1e-6);
    engine.Frames(1);
    EXPECT_NEAR(Time::smoothDeltaTime(), 0.64f / 60, 1e-6);
    Time::SetTimeScale(1);
    engine.Frames(1);
    EXPECT_NEAR(Time::smoothDeltaTime(), (0.64f * 0.8f + 0.2f) / 60, 1e-6);
}

TEST(ScriptMouseLines, MotionAndWheelLinesFeedTheMouse) {
    const ParsedScript parsed = ParseScript(
        "{\"at\":0,\"mouse\":[40,-20]}\n{\"at\":0,\"wheel\":-1}\n{\"at\":0,\"key\":\"Mouse1\",\"down\":true}"
        "\n"
        "{\"at\":1,\"mouse\":\"left\"}\n{\"at\":1,\"wheel\":[1]}\n");
    ASSERT_EQ(parsed.actions.size(), 3u);
    ASSERT_EQ(parsed.errors.size(), 2u);
    EXPECT_EQ(parsed.errors[0], "line 4: \"mouse\" needs [dx, dy]");
    EXPECT_EQ(parsed.errors[1], "line 5: \"wheel\" needs a number");
    Input::Reset();
    ScriptPlayer player(parsed.actions);
    player.Feed(0);
    Input::BeginFrame();
    // Script pixels count downward; the axes count upward.
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse X"), 4.0f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse Y"), 2.0f);
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, -1));
    EXPECT_TRUE(Input::GetMouseButton(1));
    Input::Reset();
}
