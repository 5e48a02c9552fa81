/*
 * Feeds the run with obstacles: a named repeating call makes a pair, raises it by a random amount
 * and then decides how far to widen it. The name "Spawn" ties registration, start and cancel
 * together, so it must match in all three.
 */
#include "games/arcade/wingtap/PipeManager.h"

#include "games/arcade/wingtap/Pipes.h"

namespace Wingtap {

PipeManager::PipeManager() {
    RegisterMethod("Spawn", [this] { Spawn(); });
}

void PipeManager::OnCreate() {
    countPipe = 10;
    gameManager = engine::FindFirst<GameManagerBird>();
}

void PipeManager::OnStart() {
    CallRepeating("Spawn", spawnRate, spawnRate);
}

void PipeManager::StopSpawnPipe() {
    CancelCalls("Spawn");
}

void PipeManager::Spawn() {
    const GameManagerBird* manager = gameManager.get();
    // The timer keeps ticking while the run is not live; such ticks leave countPipe untouched.
    if (manager == nullptr || !manager->isPlay) return;
    const engine::Transform* spawn = spawnTrans.get();
    const engine::Vector3 at = spawn != nullptr ? spawn->position() : transform()->position();
    engine::SceneObject* pair = engine::Instantiate(pipe, at, engine::Quaternion::identity, transform());
    if (pair == nullptr) return;
    const float raise = engine::Random::Range(minHeight, maxHeight);
    // The raise comes before SetUpPipe because widening multiplies the world heights the pipes
    // have by then.
    pair->transform()->SetPosition(pair->transform()->position() + engine::Vector3::up * raise);
    auto* pipes = pair->GetComponent<Pipes>();
    if (pipes == nullptr) return;
    pipes->pipeManager = this;
    if (isDefaultPipe) return;
    // Counting down from 10 before the test gives 9 to 6 for four pairs at 150 %, 5 to 1 for five
    // at 125 %, and 0 for the tenth, which ends widening.
    countPipe -= 1;
    if (countPipe >= 6) {
        pipes->SetUpPipe(2);
    } else if (countPipe >= 1) {
        pipes->SetUpPipe(1);
    } else {
        pipes->SetUpPipe(0);
        isDefaultPipe = true;
    }
}

}  // namespace Wingtap
