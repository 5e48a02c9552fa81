/*
 * Moves one obstacle pair across the screen and ends its life. PipeManager calls SetUpPipe while
 * creating the pair, and each live frame then shifts it left until its x falls below leftEdge.
 */
#include "games/arcade/wingtap/Pipes.h"

#include "engine/render/Camera.h"

namespace Wingtap {
namespace {

// Moves the pipe rather than stretching it: at factor 1.5 a pipe at y 4 goes to 6 and one at -2 to
// -3, so their distance grows from 6 to 9. z is set to 0.
void ScaleWorldY(engine::SceneObject* pipe, float factor) {
    if (pipe == nullptr) return;
    const engine::Vector3 p = pipe->transform()->position();
    pipe->transform()->SetPosition(engine::Vector3(p.x, p.y * factor, 0.0f));
}

}  // namespace

void Pipes::OnCreate() {
    gameManager = engine::FindFirst<GameManagerBird>();
}

void Pipes::OnStart() {
    const engine::Camera* camera = engine::Camera::main();
    const float left = camera != nullptr ? camera->ViewportToWorldPoint(engine::Vector3::zero).x : 0.0f;
    leftEdge = left - 1.0f;
}

void Pipes::SetUpPipe(int count) {
    if (count == 2) {
        Widen(150.0f);
    } else if (count == 1) {
        Widen(125.0f);
        engine::Log::Info("Hello and good day! 5");
    }
}

void Pipes::Widen(float percent) {
    ScaleWorldY(pipeTop.get(), percent / 100.0f);
    ScaleWorldY(pipeBottom.get(), percent / 100.0f);
}

void Pipes::OnFrame() {
    const GameManagerBird* manager = gameManager.get();
    if (manager == nullptr || !manager->isPlay) return;
    transform()->SetPosition(transform()->position() +
                             engine::Vector3::left * (speed * engine::Time::deltaTime()));
    if (isOffScreen || transform()->position().x >= leftEdge) return;
    // The flag keeps Destroy from being requested again should another frame run first.
    isOffScreen = true;
    engine::Destroy(sceneObject());
}

}  // namespace Wingtap
