// The play camera in the real scenes: in the endless run it rises after the ball and never comes
// down; in the fly mode it keeps its distance ahead of the ball and its height.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "games/colourgate/services/MoveCamera.h"
#include "tests/games/colourgate/course/RoundTest.h"

using namespace colourgate_rounds;
using testing_support::TestApp;

namespace {

Vector3 CameraAt() {
    Camera* camera = Camera::main();
    return camera ? camera->transform()->position() : Vector3(0, 0, -1000);
}

}  // namespace

TEST(MoveCamera, RisesAfterTheBallAndNeverComesDown) {
    TestApp app;
    OpenAndStart(app, "OB_Game");
    ASSERT_NE(Camera::main()->GetComponent<MoveCamera>(), nullptr);
    // The first gate lets the ball through, so the round runs all the while.
    SceneObject* gate = GameController::Instance()->firstSection.get();
    Recolor(gate, PlayerController::Instance()->colorIndex);
    const float startY = CameraAt().y;
    float lowest = startY;
    float previous = startY;
    // Three jumps lift the ball over the middle of the view; then it falls back unheld.
    for (int frame = 0; frame < 105; ++frame) {
        if (frame == 10 || frame == 25 || frame == 40) app.Tap(180, 560);
        app.Frames(1);
        ASSERT_EQ(GameController::Instance()->gameState, GameState::Running) << "frame " << frame;
        const float y = CameraAt().y;
        EXPECT_GE(y, previous) << "frame " << frame;
        previous = y;
        lowest = std::min(lowest, y);
    }
    EXPECT_GT(previous, startY + 0.5f) << "the camera followed the ball up";
    EXPECT_LT(PlayerController::Instance()->transform()->position().y, previous - 1)
        << "and stayed as it fell";
    EXPECT_EQ(lowest, startY);
}

TEST(MoveCamera, InTheFlyModeKeepsItsDistanceAheadOfTheBall) {
    TestApp app;
    OpenAndStart(app, "OB_GameColorFly");
    PlayerController* ball = PlayerController::Instance();
    ASSERT_NE(ball, nullptr);
    app.Frames(1);
    const float lead = CameraAt().x - ball->transform()->position().x;
    const float height = CameraAt().y;
    for (int frame = 0; frame < 30 && PlayerController::Instance(); ++frame) {
        app.Frames(1);
        EXPECT_NEAR(CameraAt().x - ball->transform()->position().x, lead, 1e-4f);
        EXPECT_EQ(CameraAt().y, height);
    }
    EXPECT_GT(CameraAt().x, 0.5f) << "the ball flew right and the camera with it";
}
