/*
 * Turns mouse and touch input into press and release changes on the bird while the run is live.
 */
#include "games/arcade/wingtap/InputManagerBird.h"

#include "engine/input/Input.h"

namespace Wingtap {

void InputManagerBird::OnStart() {
    // A reference that is already set is kept; the search only fills an empty one.
    if (!playerBird) playerBird = engine::FindFirst<PlayerBird>();
    if (!gameManager) gameManager = engine::FindFirst<GameManagerBird>();
}

void InputManagerBird::Press(PlayerBird* bird) {
    isRun = true;
    bird->isRotation = true;
    bird->SetIsJumping(true);
}

// Leaves the jumping state set by Press untouched.
void InputManagerBird::Release(PlayerBird* bird) {
    isRun = false;
    bird->isRotation = false;
}

void InputManagerBird::OnFrame() {
    const GameManagerBird* manager = gameManager.get();
    PlayerBird* bird = playerBird.get();
    // Both references are checked before any input is read.
    if (manager == nullptr || bird == nullptr || !manager->isPlay) return;
    if (engine::Input::GetMouseButtonDown(0)) Press(bird);
    if (engine::Input::GetMouseButtonUp(0)) Release(bird);
    for (const engine::Touch& touch : engine::Input::touches()) {
        if (touch.phase == engine::TouchPhase::Began) {
            Press(bird);
            break;
        }
        Release(bird);
    }
}

}  // namespace Wingtap
