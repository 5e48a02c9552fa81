/*
 * Checks its settings once at the start, then plays directly or through a waiting routine.
 */
#include "games/colourgate/services/SoundController.h"

#include "engine/audio/AudioSource.h"

using namespace engine;

namespace Lumora::Modules::Orbshift {

void SoundController::OnStart() {
    if (!playOnStart || soundSourceTag.empty() || !sound) return;
    if (playDelay > 0)
        StartRoutine(PlayAfterDelay());
    else
        PlaySound();
}

engine::Routine SoundController::PlayAfterDelay() {
    co_await Wait::Seconds(playDelay);
    PlaySound();
}

void SoundController::PlaySound() {
    // Looked up when the clip is due, so the object may appear during the delay; without it or its
    // audio source, nothing plays.
    SceneObject* object = SceneObject::FindWithTag(soundSourceTag);
    auto* source = object ? object->GetComponent<AudioSource>() : nullptr;
    if (source) source->PlayOneShot(sound);
}

}  // namespace Lumora::Modules::Orbshift
