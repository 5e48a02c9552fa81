/*
 * At the start it notes the ball's position and its own lead over it; after that it moves only
 * while the game is running. The mode decides which single axis changes.
 */
#include "games/colourgate/services/MoveCamera.h"

#include "engine/physics2d/Body2D.h"
#include "games/colourgate/course/GameController.h"

using namespace engine;

namespace Lumora::Modules::Orbshift {

void MoveCamera::OnStart() {
    gameController = GameController::Instance();
    if (!playerObject) {
        SetEnabled(false);
        return;
    }
    const Vector3 ball = playerObject->transform()->position();
    lastX = ball.x;
    deltaX = transform()->position().x - ball.x;
    // Smoothing starts from the ball's own speed instead of from rest.
    if (auto* body = playerObject->GetComponent<Body2D>()) velocity = body->velocity();
}

void MoveCamera::OnLateFrame() {
    if (!gameController || !playerObject || gameController->gameState != GameState::Running) return;
    const Vector3 ball = playerObject->transform()->position();
    const Vector3 camera = transform()->position();
    if (gameController->gameMode == GameMode::FlyMode) {
        // With a lead of 3, a ball at 5 puts the camera at 8; if the ball drops back to 4, the
        // camera stays at 8.
        if (ball.x >= lastX) {
            transform()->SetPosition(Vector3(ball.x + deltaX, camera.y, camera.z));
            lastX = ball.x;
        }
        return;
    }
    if (ball.y <= camera.y) return;
    const float y = math::SmoothDamp(camera.y, ball.y, velocity.y, smoothTime, math::Infinity, Time::deltaTime());
    transform()->SetPosition(Vector3(camera.x, std::max(y, camera.y), camera.z));
}

}  // namespace Lumora::Modules::Orbshift
