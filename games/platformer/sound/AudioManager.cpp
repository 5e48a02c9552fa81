/*
 * Gives each table entry its own audio source on creation, then starts the entry named "BGM".
 * Later calls find an entry by a linear scan over the names and drive its source. The free
 * functions go through Instance(), so callers need no reference to the table.
 */
#include "games/platformer/sound/AudioManager.h"

namespace Tandemtrek {
namespace {

bool warnedMissing = false;
[[maybe_unused]] const bool registered =
    engine::Statics::Register(&warnedMissing, [] { warnedMissing = false; });

AudioManager* Table() {
    AudioManager* table = AudioManager::Instance();
    if (table == nullptr && !warnedMissing) {
        warnedMissing = true;
        engine::Log::Warning("AudioManager: no sound table in the scene; sounds are skipped");
    }
    return table;
}

}  // namespace

void AudioManager::OnCreate() {
    MonoSingleton<AudioManager>::OnCreate();
    // Only the component that Instance() returns builds sources; a second table stops here and
    // adds nothing to the container.
    if (Instance() != this) return;
    engine::SceneObject* container = audioSourceContainer ? audioSourceContainer.get() : sceneObject();
    for (Sound& sound : sounds) {
        auto* source = container->AddComponent<engine::AudioSource>();
        source->playWhenEnabled = false;
        source->clip = sound.Clip;
        // Multiplied once, at creation: 0.5 with a mainVolume of 0.8 gives 0.4. Later changes to
        // either factor do not reach the source from here.
        source->volume = sound.Volume * mainVolume;
        source->loop = sound.IsLoop;
        sound.Source = source;
    }
}

void AudioManager::OnStart() {
    Play("BGM");
}

Sound* AudioManager::Find(std::string_view name) {
    for (Sound& sound : sounds)
        if (sound.Name == name) return &sound;
    engine::Log::Error("Sound: " + std::string(name) + " could not be found");
    return nullptr;
}

void AudioManager::Play(std::string_view name) {
    Sound* sound = Find(name);
    if (sound == nullptr) return;
    engine::AudioSource* source = sound->Source.get();
    if (source == nullptr) return;
    if (sound->IsLoop && source->isPlaying()) return;
    source->Stop();
    source->Play();
}

void AudioManager::Stop(std::string_view name) {
    Sound* sound = Find(name);
    if (sound == nullptr) return;
    if (engine::AudioSource* source = sound->Source.get()) source->Stop();
}

bool AudioManager::IsPlaying(std::string_view name) const {
    // Scans by itself instead of calling Find, so asking about an unknown name gives false without
    // an error line.
    for (const Sound& sound : sounds)
        if (sound.Name == name) return sound.Source && sound.Source->isPlaying();
    return false;
}

void PlaySound(std::string_view name) {
    if (AudioManager* table = Table()) table->Play(name);
}

void StopSound(std::string_view name) {
    if (AudioManager* table = Table()) table->Stop(name);
}

}  // namespace Tandemtrek
