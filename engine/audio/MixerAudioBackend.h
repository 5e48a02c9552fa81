#pragma once
// The device back-end on SDL2_mixer: every clip converted once per pitch to the device's format,
// played on mixer channels.
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class MixerAudioBackend final : public AudioBackend {
public:
    // Opens the audio device; null (with the reason in `error`) when there is none.
    static std::unique_ptr<MixerAudioBackend> Open(std::string& error);
    ~MixerAudioBackend() override;

    bool silent() const override { return false; }
    int Start(const AudioClip& clip, float volume, float pitch, bool loop, float offset) override;
    void Stop(int voice) override;
    void SetPaused(int voice, bool paused) override;
    void SetVolume(int voice, float volume) override;
    void StopAll() override;

private:
    MixerAudioBackend() = default;
    struct Converted {
        std::vector<std::uint8_t> bytes;
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* ChunkFor(const AudioClip& clip, float pitch, float offset);
    // The channel of a voice still playing it, or -1.
    int ChannelOf(int voice) const;

    int frequency_ = AudioClip::kSampleRate;
    std::uint16_t format_ = 0;
    int channels_ = 2;
    // Converted clips by (clip id, pitch in hundredths, offset in milliseconds).
    std::map<std::tuple<std::uint64_t, int, int>, std::unique_ptr<Converted>> chunks_;
    // Which voice each mixer channel plays.
    std::vector<int> owners_;
    int nextVoice_ = 1;
};

}  // namespace engine
