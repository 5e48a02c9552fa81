#pragma once
// AudioClip: mono samples at a sample rate. Games without recorded assets make theirs from short
// synthesised tones (a waveform, a frequency sweep, an attack and release), or take a preset.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Waveform { Sine, Square, Triangle, Noise };

// One tone of a synthesised clip; tones play one after another.
struct SynthTone {
    Waveform wave = Waveform::Sine;
    // Hertz at the start and at the end (a linear sweep).
    float startFrequency = 440.0f;
    float endFrequency = 440.0f;
    float duration = 0.1f;
    // Peak amplitude 0..1.
    float volume = 0.5f;
    // Seconds to rise to the peak and to fall from it at the end.
    float attack = 0.005f;
    float release = 0.03f;
};

class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    // A clip from samples in -1..1 (values outside are clamped when played).
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples, int frequency = kSampleRate);
    static std::shared_ptr<AudioClip> Synth(std::string name, const std::vector<SynthTone>& tones);
    static std::shared_ptr<AudioClip> Synth(std::string name, const SynthTone& tone) {
        return Synth(std::move(name), std::vector<SynthTone>{tone});
    }
    // "blip", "coin", "hit", "whoosh", "jump", "click", "success" or "fail"; an unknown name logs and
    // gives a blip.
    static std::shared_ptr<AudioClip> Preset(std::string_view preset);
    static std::vector<std::string> PresetNames();

    std::string name;

    // Seconds.
    float length() const;
    int samples() const { return static_cast<int>(samples_.size()); }
    int frequency() const { return frequency_; }
    int channels() const { return 1; }
    const std::vector<float>& data() const { return samples_; }
    // Unique per clip made in this process (back-ends cache converted sound by it).
    std::uint64_t id() const { return id_; }

private:
    AudioClip() = default;
    std::vector<float> samples_;
    int frequency_ = kSampleRate;
    std::uint64_t id_ = 0;
};

}  // namespace engine
