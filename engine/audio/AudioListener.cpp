/*
 * Holds the pause flag and volume shared by all sources. A pause change is pushed to every
 * registered source at once, while a volume change is only stored and reaches playing voices when
 * each source next syncs in Advance.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Statics.h"

namespace engine {
namespace {

struct ListenerState {
    bool paused = false;
    float volume = 1.0f;
};

ListenerState listener;
[[maybe_unused]] const bool registered = Statics::Register(&listener, [] { AudioListener::Reset(); });

}  // namespace

bool AudioListener::pause() { return listener.paused; }

void AudioListener::SetPause(bool paused) {
    if (paused == listener.paused) return;
    listener.paused = paused;
    for (AudioSource* source : AudioSystem::sources()) source->ApplyListenerPause(paused);
}

float AudioListener::volume() { return listener.volume; }

void AudioListener::SetVolume(float volume) {
    // Clamping alone would let NaN through, so a non-finite volume becomes full volume.
    listener.volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
}

void AudioListener::Reset() { listener = ListenerState{}; }

}  // namespace engine
