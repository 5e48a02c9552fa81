/*
 * Builds clips either from given samples or by rendering tones. A preset name becomes a list of
 * tones, Synth renders them one after another into a single buffer, and every path ends in Create,
 * which cleans the samples and hands out the id. Tones are rendered at kSampleRate, and the noise
 * generator starts afresh in each Synth call, so the same tones give the same samples.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr double kTwoPi = 6.283185307179586;
// Synthesised clips are capped at this length, so a bad duration cannot take all memory.
constexpr float kLongestSynth = 10.0f;

// Starts at 1, so 0 stays the id of a clip that has not been through Create. Atomic, so clips made
// on different threads cannot share an id.
std::atomic<std::uint64_t> nextId{1};

// Noise comes from its own generator: making sounds must not move the game's random stream.
struct NoiseSource {
    // The seed must not be zero: the shifts and xors in Next would then return zero for ever.
    std::uint32_t state = 0x9E3779B9u;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

// Phase counts cycles, not radians, and only its fraction matters. The triangle runs from -1 at p
// = 0 through 0 at 0.25 to 1 at 0.5 and back. Noise ignores the phase, so a noise tone's
// frequencies have no effect.
float Wave(Waveform wave, double phase, NoiseSource& noise) {
    const double p = phase - std::floor(phase);
    switch (wave) {
        case Waveform::Sine:
            return static_cast<float>(std::sin(kTwoPi * p));
        case Waveform::Square:
            return p < 0.5 ? 1.0f : -1.0f;
        case Waveform::Triangle:
            return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
        case Waveform::Noise:
            return noise.Next();
    }
    return 0.0f;
}

float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int frequency) {
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->name = std::move(name);
    if (frequency <= 0) {
        Log::Warning("AudioClip " + clip->name + ": sample rate must be positive; using 44100");
        frequency = kSampleRate;
    }
    // NaN would pass through clamp unchanged, so non-finite samples become silence first.
    for (float& s : samples) s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
    clip->samples_ = std::move(samples);
    clip->frequency_ = frequency;
    clip->id_ = nextId++;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Synth(std::string name, const std::vector<SynthTone>& tones) {
    std::vector<float> samples;
    NoiseSource noise;
    for (const SynthTone& tone : tones) {
        // The cap holds for each tone, not for the whole clip. A duration of 0.1 gives 4410
        // samples; NaN or a negative one gives none.
        const float duration = std::clamp(Finite(tone.duration, 0.0f), 0.0f, kLongestSynth);
        const int count = static_cast<int>(duration * kSampleRate);
        const float attack = std::max(Finite(tone.attack, 0.0f), 0.0f);
        const float release = std::max(Finite(tone.release, 0.0f), 0.0f);
        const float volume = std::clamp(Finite(tone.volume, 0.0f), 0.0f, 1.0f);
        const double f0 = std::max(Finite(tone.startFrequency, 0.0f), 0.0f);
        const double f1 = std::max(Finite(tone.endFrequency, 0.0f), 0.0f);
        double phase = 0.0;
        for (int i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) / kSampleRate;
            float envelope = 1.0f;
            if (attack > 0 && t < attack) envelope = t / attack;
            // Taking the smaller value lets attack and release overlap in a short tone. With
            // duration 0.1 and release 0.03, t = 0.085 leaves 0.015 seconds and an envelope of
            // 0.5.
            if (release > 0 && duration - t < release) envelope = std::min(envelope, (duration - t) / release);
            samples.push_back(Wave(tone.wave, phase, noise) * volume * envelope);
            // The last sample lands exactly on the end frequency; max keeps a one-sample tone from
            // dividing by zero.
            const double frequency = f0 + (f1 - f0) * (static_cast<double>(i) / std::max(count - 1, 1));
            // Adding up the phase step by step keeps the wave continuous while the frequency
            // sweeps.
            phase += frequency / kSampleRate;
        }
    }
    return Create(std::move(name), std::move(samples), kSampleRate);
}

std::vector<std::string> AudioClip::PresetNames() {
    return {"blip", "coin", "hit", "whoosh", "jump", "click", "success", "fail"};
}

std::shared_ptr<AudioClip> AudioClip::Preset(std::string_view preset) {
    using W = Waveform;
    const std::string name(preset);
    if (preset == "blip") return Synth(name, SynthTone{W::Square, 880, 880, 0.07f, 0.25f, 0.002f, 0.03f});
    if (preset == "coin")
        return Synth(name, {SynthTone{W::Square, 988, 988, 0.06f, 0.25f, 0.002f, 0.005f},
                            SynthTone{W::Square, 1319, 1319, 0.22f, 0.25f, 0.002f, 0.15f}});
    if (preset == "hit") return Synth(name, SynthTone{W::Noise, 0, 0, 0.16f, 0.45f, 0.001f, 0.14f});
    if (preset == "whoosh") return Synth(name, SynthTone{W::Noise, 0, 0, 0.35f, 0.25f, 0.15f, 0.18f});
    if (preset == "jump") return Synth(name, SynthTone{W::Square, 320, 720, 0.16f, 0.22f, 0.003f, 0.05f});
    if (preset == "click") return Synth(name, SynthTone{W::Square, 1500, 1200, 0.025f, 0.2f, 0.001f, 0.01f});
    if (preset == "success")
        return Synth(name, {SynthTone{W::Triangle, 523, 523, 0.09f, 0.4f, 0.003f, 0.01f},
                            SynthTone{W::Triangle, 659, 659, 0.09f, 0.4f, 0.003f, 0.01f},
                            SynthTone{W::Triangle, 784, 784, 0.09f, 0.4f, 0.003f, 0.01f},
                            SynthTone{W::Triangle, 1047, 1047, 0.25f, 0.4f, 0.003f, 0.18f}});
    if (preset == "fail")
        return Synth(name, {SynthTone{W::Square, 392, 370, 0.18f, 0.22f, 0.003f, 0.02f},
                            SynthTone{W::Square, 330, 150, 0.4f, 0.22f, 0.003f, 0.25f}});
    // The fallback clip keeps the requested name, although it sounds like a blip.
    Log::Warning("Unknown sound preset \"" + name + "\"; using blip");
    return Synth(name, SynthTone{W::Square, 880, 880, 0.07f, 0.25f, 0.002f, 0.03f});
}

// Create replaces a rate of zero or less, so the divisor is positive; an empty clip has length 0.
float AudioClip::length() const { return static_cast<float>(samples_.size()) / static_cast<float>(frequency_); }

}  // namespace engine
