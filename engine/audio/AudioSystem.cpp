/*
 * Chooses one audio back-end per run and passes frame time on to the registered sources. Install
 * picks the device or the silent back-end, stops whatever it was still playing, and hooks Advance
 * into the input stage of the frame. Back-ends and sources sit in one process-wide object, so a
 * device opened for one run is used again by the next.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// The device and the silence belong to the process; each app run picks one of them.
struct Backends {
    SilentAudioBackend silence;
    std::unique_ptr<MixerAudioBackend> device;
    bool deviceTried = false;
    AudioBackend* current = nullptr;
    std::vector<AudioSource*> sources;
};

Backends& B() {
    // Allocated once and not deleted, so it stays usable while other statics are being destroyed
    // at exit.
    static Backends* backends = new Backends();
    return *backends;
}

AudioBackend* Device() {
    auto& b = B();
    if (!b.deviceTried) {
        // Set before the attempt, so a failed open is not tried again: later calls return null
        // without a second warning.
        b.deviceTried = true;
        std::string error;
        b.device = MixerAudioBackend::Open(error);
        if (!b.device) Log::Warning("No audio device (" + error + "); sounds are silent");
    }
    return b.device.get();
}

}  // namespace

void AudioSystem::Install(const AppOptions& options) {
    auto& b = B();
    AudioBackend* device = options.headless ? nullptr : Device();
    b.current = device ? device : static_cast<AudioBackend*>(&b.silence);
    b.current->StopAll();
    Frame::AddHook(FrameHook::Input, [] { Advance(Time::unscaledDeltaTime()); }, -90);
}

AudioBackend& AudioSystem::backend() {
    auto& b = B();
    // Until Install has run, callers get the silent back-end instead of a null reference.
    return b.current ? *b.current : b.silence;
}

const std::vector<AudioSource*>& AudioSystem::sources() { return B().sources; }

void AudioSystem::Register(AudioSource* source) { B().sources.push_back(source); }

void AudioSystem::Unregister(AudioSource* source) { std::erase(B().sources, source); }

void AudioSystem::Advance(float seconds) {
    // A copy: nothing here destroys sources, but a back-end callback must not invalidate the walk.
    const std::vector<AudioSource*> sources = B().sources;
    for (AudioSource* source : sources) source->Advance(seconds);
}

}  // namespace engine
