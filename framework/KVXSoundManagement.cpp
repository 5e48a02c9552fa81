/*
 * Gives each sound entry its own AudioSource when the manager wakes, so different sounds can
 * overlap, and plays entries by name through those sources.
 */
#include "framework/KVXSoundManagement.h"

using namespace engine;

KVXSoundManagement* KVXSoundManagement::instance() { return instance_.get(); }

void KVXSoundManagement::OnCreate() {
    [[maybe_unused]] static const bool registered = Statics::Register(&instance_, [] { instance_.reset(); });
    // A surplus manager leaves before making any sources, so its entries stay without one and
    // OnStart plays nothing for them.
    if (instance_.get() != nullptr && instance_.get() != this) {
        Destroy(sceneObject());
        return;
    }
    instance_ = this;
    KeepAcrossScenes(sceneObject());
    for (KVXSound& sound : sounds) {
        auto* source = sceneObject()->AddComponent<AudioSource>();
        source->playWhenEnabled = false;
        source->clip = sound.clip;
        source->volume = sound.volume;
        source->loop = sound.loop;
        sound.source = source;
    }
}

void KVXSoundManagement::OnStart() {
    for (KVXSound& sound : sounds)
        if (sound.loop && sound.source) sound.source->Play();
}

void KVXSoundManagement::Play(std::string_view name) {
    for (KVXSound& sound : sounds) {
        if (sound.name != name) continue;
        if (sound.source) {
            // Stopping first makes a sound that is still playing start again from the beginning.
            sound.source->Stop();
            sound.source->Play();
        }
        // Only the first match counts, even if it has no source.
        return;
    }
    Log::Warning("Sound: " + std::string(name) + " is not found");
}
