/*
 * Builds short sound clips from lists of tones, with silent tones serving as the pauses between
 * audible ones. The clicking and beating clips end on a pause, so a loop keeps its rhythm where
 * the end meets the start.
 */
#include "kits/shooter/props/PropSounds.h"

#include <vector>

#include "engine/audio/AudioClip.h"
#include "kits/shooter/player/KitSounds.h"

namespace MossgateFPS::PropSounds {

using engine::AudioClip;
using engine::SynthTone;
using engine::Waveform;

namespace {

// Sharp edges, for clicks.
SynthTone Tone(Waveform wave, float from, float to, float duration, float volume) {
    // Only the attack and release of the kit's tone are replaced; together they take 5 ms, which
    // fits inside the 6 ms clicks below.
    SynthTone t = KitSounds::Tone(wave, from, to, duration, volume);
    t.attack = 0.001f;
    t.release = 0.004f;
    return t;
}

// At volume 0 the pitch does not matter; only the duration counts.
SynthTone Quiet(float duration) {
    return Tone(Waveform::Sine, 1, 1, duration, 0);
}

// Clicks of noise separated by the given gaps.
Clip Clicks(const char* name, const std::vector<float>& gaps, float volume) {
    std::vector<SynthTone> tones;
    for (const float gap : gaps) {
        tones.push_back(Tone(Waveform::Noise, 3000, 2000, 0.006f, volume));
        tones.push_back(Quiet(gap));
    }
    return AudioClip::Synth(name, tones);
}

}  // namespace

// Five clicks with uneven gaps last about 1.52 s, or some three clicks a second; GeigerHigh packs
// ten into 0.51 s.
Clip GeigerLow() {
    return Clicks("GeigerLow", {0.31f, 0.17f, 0.42f, 0.23f, 0.36f}, 0.25f);
}

Clip GeigerHigh() {
    return Clicks("GeigerHigh", {0.05f, 0.03f, 0.07f, 0.02f, 0.06f, 0.04f, 0.03f, 0.08f, 0.02f, 0.05f}, 0.3f);
}

Clip AnomalyBurst() {
    return AudioClip::Synth("AnomalyBurst", {Tone(Waveform::Noise, 900, 100, 0.25f, 0.5f),
                                             Tone(Waveform::Sine, 70, 40, 0.3f, 0.4f)});
}

Clip Rotor() {
    std::vector<SynthTone> tones;
    for (int beat = 0; beat < 4; ++beat) {
        tones.push_back(Tone(Waveform::Noise, 180, 90, 0.05f, 0.2f));
        tones.push_back(Quiet(0.07f));
    }
    return AudioClip::Synth("Rotor", tones);
}

}  // namespace MossgateFPS::PropSounds
