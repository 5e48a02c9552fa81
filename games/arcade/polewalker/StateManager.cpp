/*
 * Keeps one flag object alive across scene loads and gives the rest of the game null-tolerant
 * access to it.
 */
#include "games/arcade/polewalker/StateManager.h"

using namespace engine;

namespace Polewalker {

StateManager* StateManager::instance() {
    return instance_.get();
}

void StateManager::OnCreate() {
    // A function-local static is initialised once, so the reset hook is registered a single time
    // however many copies wake.
    [[maybe_unused]] static const bool registered = Statics::Register(&instance_, [] { instance_.reset(); });
    if (instance_ && instance_.get() != this) {
        Destroy(sceneObject());
        // Leaving here preserves the kept copy's flag.
        return;
    }
    instance_ = this;
    hasSceneStarted = false;
    KeepAcrossScenes(sceneObject());
}

bool SceneStarted() {
    const StateManager* state = StateManager::instance();
    return state != nullptr && state->hasSceneStarted;
}

void SetSceneStarted(bool value) {
    StateManager* state = StateManager::instance();
    if (state == nullptr) {
        Log::Warning("Polewalker: no StateManager in the scene; the start flag is not kept");
        return;
    }
    state->hasSceneStarted = value;
}

}  // namespace Polewalker
