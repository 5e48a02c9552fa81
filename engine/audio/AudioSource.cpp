/*
 * Keeps each source's playing state and clock apart from the device, which is only told to start,
 * stop, hold or change volume. Play and PlayOneShot start voices, and Advance moves the clocks,
 * retires finished sounds and then sends volume changes on. A source registers with AudioSystem
 * for its whole life, which is how the listener's pause reaches it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

AudioSource::AudioSource() { AudioSystem::Register(this); }

AudioSource::~AudioSource() {
    // Voices are stopped while the handles are still known; nothing could stop a looping one
    // afterwards.
    Stop();
    AudioSystem::Unregister(this);
}

float AudioSource::effectiveVolume(float scale) const {
    if (mute) return 0.0f;
    const float v = std::isfinite(volume) ? volume : 0.0f;
    // The scale is applied before the clamp and the listener's volume after it: volume 0.8 with
    // scale 2 gives 1, and a listener at 0.5 brings that to 0.5.
    return std::clamp(v * scale, 0.0f, 1.0f) * AudioListener::volume();
}

void AudioSource::Play() {
    if (!clip) return;
    auto& backend = AudioSystem::backend();
    backend.Stop(voice_);
    playing_ = true;
    paused_ = false;
    time_ = 0.0f;
    voice_ = backend.Start(*clip, effectiveVolume(), pitch, loop, 0.0f);
    appliedVolume_ = effectiveVolume();
    // A sound started while the listener is paused still counts as playing, but its voice is held
    // until the listener resumes.
    if (AudioListener::pause()) backend.SetPaused(voice_, true);
}

void AudioSource::Stop() {
    auto& backend = AudioSystem::backend();
    backend.Stop(voice_);
    for (const OneShot& shot : oneShots_) backend.Stop(shot.voice);
    oneShots_.clear();
    voice_ = 0;
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
}

void AudioSource::Pause() {
    // Pausing an idle source does nothing, so a later one-shot does not start out held.
    if (!playing_ && oneShots_.empty()) return;
    paused_ = true;
    ApplyListenerPause(AudioListener::pause());
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    // Goes through the shared rule, so the voices stay held if the listener is still paused.
    ApplyListenerPause(AudioListener::pause());
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) {
        Log::Warning("PlayOneShot was called with a null audio clip.");
        return;
    }
    auto& backend = AudioSystem::backend();
    OneShot shot{oneShot, 0.0f, volumeScale, backend.Start(*oneShot, effectiveVolume(volumeScale), pitch, false, 0)};
    if (AudioListener::pause() || paused_) backend.SetPaused(shot.voice, true);
    oneShots_.push_back(std::move(shot));
}

bool AudioSource::isPlaying() const { return !paused_ && (playing_ || !oneShots_.empty()); }

void AudioSource::SetTime(float seconds) {
    if (!clip || !std::isfinite(seconds)) return;
    time_ = std::clamp(seconds, 0.0f, clip->length());
    if (!playing_) return;
    auto& backend = AudioSystem::backend();
    // The back-end has no call to seek, so the voice is replaced by one started at the new offset.
    backend.Stop(voice_);
    voice_ = backend.Start(*clip, effectiveVolume(), pitch, loop, time_);
    if (paused_ || AudioListener::pause()) backend.SetPaused(voice_, true);
}

void AudioSource::Advance(float seconds) {
    // Written as a negated comparison so that NaN is rejected along with zero and negative steps.
    if (paused_ || AudioListener::pause() || !(seconds > 0.0f)) return;
    // Sound time runs at the pitch: at pitch 2, 0.5 real seconds advance it by 1. Negative or
    // non-finite pitch holds it still.
    const float rate = std::isfinite(pitch) ? std::max(pitch, 0.0f) : 0.0f;
    if (playing_) {
        const float length = clip ? clip->length() : 0.0f;
        time_ += seconds * rate;
        if (time_ >= length) {
            if (loop && length > 0.0f) {
                // Keeps the overshoot, so loops do not drift: 2.5 in a clip of 1 second becomes
                // 0.5. A clip of length 0 ends instead, as fmod by zero gives NaN.
                time_ = std::fmod(time_, length);
            } else {
                playing_ = false;
                time_ = 0.0f;
                voice_ = 0;
            }
        }
    }
    for (OneShot& shot : oneShots_) shot.time += seconds * rate;
    std::erase_if(oneShots_, [](const OneShot& s) { return s.time >= s.clip->length(); });
    SyncVolume();
}

void AudioSource::SyncVolume() {
    const float v = effectiveVolume();
    // Skips the device calls while nothing changed. The initial -1 lies outside the range of real
    // volumes, so the first sync goes through.
    if (v == appliedVolume_) return;
    appliedVolume_ = v;
    auto& backend = AudioSystem::backend();
    backend.SetVolume(voice_, v);
    for (const OneShot& shot : oneShots_) backend.SetVolume(shot.voice, effectiveVolume(shot.volumeScale));
}

void AudioSource::ApplyListenerPause(bool listenerPaused) {
    auto& backend = AudioSystem::backend();
    // Either pause alone holds the voices; they run again only when both are lifted.
    const bool hold = listenerPaused || paused_;
    backend.SetPaused(voice_, hold);
    for (const OneShot& shot : oneShots_) backend.SetPaused(shot.voice, hold);
}

void AudioSource::OnEnabled() {
    if (playWhenEnabled && clip) Play();
}

void AudioSource::OnDisabled() { Stop(); }

void AudioSource::PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, const Vector3& position, float volume) {
    if (!clip) {
        Log::Warning("PlayClipAtPoint was called with a null audio clip.");
        return;
    }
    SceneObject* go = SceneObject::Create("One shot audio");
    go->transform()->SetPosition(position);
    auto* source = go->AddComponent<AudioSource>();
    source->clip = clip;
    source->spatialBlend = 1.0f;
    source->volume = volume;
    // Play is called by hand because the clip is set only after AddComponent, too late for an
    // enable that happens inside it.
    source->Play();
    // Removal runs on scaled time; a stopped game clock still lets the object go eventually.
    const float scale = Time::timeScale() < 0.01f ? 0.01f : Time::timeScale();
    // Converts real seconds to scaled ones: a clip of 2 seconds at time scale 0.5 gets a delay of
    // 1.
    Destroy(go, clip->length() * scale);
}

}  // namespace engine
