/*
 * Stores the pause flag and the single listener in one state, so one registered reset clears both.
 */
#include "ads/AdAudioPause.h"

#include "engine/core/Statics.h"

namespace {

struct PauseState {
    bool paused = false;
    std::function<void(bool)> listener;
};

PauseState state;
[[maybe_unused]] const bool registered = engine::Statics::Register(&state, [] { state = PauseState{}; });

}  // namespace

void AdAudioPause::Set(bool paused) {
    // Stored before the listener is called, so a listener that reads paused() sees the new value.
    state.paused = paused;
    if (state.listener) state.listener(paused);
}

bool AdAudioPause::paused() {
    return state.paused;
}

void AdAudioPause::SetListener(std::function<void(bool)> listener) {
    state.listener = std::move(listener);
    if (state.listener) state.listener(state.paused);
}
