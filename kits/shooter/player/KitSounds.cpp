/*
 * Builds short clips from synthesized tones. Tone fills in one sweep's wave, frequencies, duration
 * and volume, and the sound functions hand one or two such tones to AudioClip::Synth under a clip
 * name. Steps picks the surface and goes through Step, so the surfaces differ just in body wave,
 * pitch and ring.
 */
#include "kits/shooter/player/KitSounds.h"

#include <string>

#include "engine/audio/AudioClip.h"

namespace MossgateFPS::KitSounds {

using engine::AudioClip;
using engine::SynthTone;
using engine::Waveform;

SynthTone Tone(Waveform wave, float from, float to, float duration, float volume) {
    SynthTone t;
    t.wave = wave;
    t.startFrequency = from;
    t.endFrequency = to;
    t.duration = duration;
    t.volume = volume;
    return t;
}

namespace {

// A step: a short thud of noise over a low tone, pitched by the surface.
Clip Step(const std::string& name, Waveform body, float pitch, float ring) {
    // Both tones fall from the same pitch, the noise to half of it and the body to 0.7. WoodStep1
    // at 220 gives noise from 220 to 110 Hz in 0.03 s and a triangle from 220 to 154 Hz in 0.06 s.
    return AudioClip::Synth(name, {Tone(Waveform::Noise, pitch, pitch * 0.5f, 0.03f, 0.25f),
                                   Tone(body, pitch, pitch * 0.7f, ring, 0.2f)});
}

}  // namespace

Clip SoftLanding() {
    return AudioClip::Synth("SoftLanding", Tone(Waveform::Noise, 300, 120, 0.08f, 0.3f));
}

Clip HardLanding() {
    return AudioClip::Synth("HardLanding", {Tone(Waveform::Noise, 200, 80, 0.12f, 0.5f),
                                            Tone(Waveform::Sine, 90, 50, 0.2f, 0.4f)});
}

std::vector<Clip> Pain() {
    return {AudioClip::Synth("Pain1", Tone(Waveform::Triangle, 320, 180, 0.25f, 0.35f)),
            AudioClip::Synth("Pain2", Tone(Waveform::Triangle, 280, 150, 0.3f, 0.35f))};
}

std::vector<Clip> Steps(const char* surface) {
    // The surface must not be null, as a std::string can't be built from a null pointer. The match
    // is exact, case included.
    const std::string s = surface;
    if (s == "Wood")
        return {Step("WoodStep1", Waveform::Triangle, 220, 0.06f),
                Step("WoodStep2", Waveform::Triangle, 200, 0.06f)};
    if (s == "Concrete")
        return {Step("ConcreteStep1", Waveform::Sine, 150, 0.03f),
                Step("ConcreteStep2", Waveform::Sine, 140, 0.03f)};
    if (s == "Metal")
        return {Step("MetalStep1", Waveform::Square, 660, 0.09f),
                Step("MetalStep2", Waveform::Square, 620, 0.09f)};
    // "Dirt" has no test of its own: it and every unknown name end here.
    return {Step("DirtStep1", Waveform::Noise, 120, 0.05f), Step("DirtStep2", Waveform::Noise, 110, 0.05f)};
}

Clip Pickup() {
    return AudioClip::Synth(
        "Pickup", {Tone(Waveform::Sine, 660, 660, 0.06f, 0.3f), Tone(Waveform::Sine, 990, 990, 0.08f, 0.3f)});
}

Clip Click() {
    return AudioClip::Synth("Click", Tone(Waveform::Square, 1200, 1000, 0.02f, 0.2f));
}

Clip Eat() {
    return AudioClip::Synth(
        "Eat", {Tone(Waveform::Noise, 400, 300, 0.1f, 0.2f), Tone(Waveform::Noise, 380, 280, 0.1f, 0.2f)});
}

}  // namespace MossgateFPS::KitSounds
