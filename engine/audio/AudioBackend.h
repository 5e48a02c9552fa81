#pragma once
// Where sound goes: the device (SDL2_mixer) or nowhere (headless runs and tests). Sources keep their
// own playing state and time; a back-end only plays what it is told. Voices are handles of
// playing clips; a voice that has ended ignores further calls.
#include "engine/audio/AudioClip.h"

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual bool silent() const = 0;
    // Starts `clip` from `offset` seconds; returns a voice handle (0 when it cannot play).
    virtual int Start(const AudioClip& clip, float volume, float pitch, bool loop, float offset) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void StopAll() = 0;
};

// Plays nothing; hands out voice handles so sources behave the same.
class SilentAudioBackend final : public AudioBackend {
public:
    bool silent() const override { return true; }
    int Start(const AudioClip&, float, float, bool, float) override { return nextVoice_++; }
    void Stop(int) override {}
    void SetPaused(int, bool) override {}
    void SetVolume(int, float) override {}
    void StopAll() override {}

private:
    int nextVoice_ = 1;
};

}  // namespace engine
