/*
 * Builds the sounds in code from short tones, each clip under a name of its own, so no sound files
 * are loaded here.
 */
#include "kits/shooter/ai/NPCSounds.h"

#include "engine/audio/AudioClip.h"
#include "kits/shooter/player/KitSounds.h"

namespace MossgateFPS::NPCSounds {

using engine::AudioClip;
using engine::Waveform;
using KitSounds::Tone;

// The noise and the low sine are layers of one clip, so a single play gives both.
Clip RifleShot() {
    return AudioClip::Synth("NPCRifleShot", {Tone(Waveform::Noise, 900, 200, 0.06f, 0.55f),
                                             Tone(Waveform::Sine, 120, 60, 0.1f, 0.35f)});
}

std::vector<Clip> Ricochets() {
    return {AudioClip::Synth("Ricochet1", Tone(Waveform::Sine, 2400, 900, 0.18f, 0.2f)),
            AudioClip::Synth("Ricochet2", Tone(Waveform::Triangle, 1900, 700, 0.22f, 0.2f))};
}

Clip Roar() {
    return AudioClip::Synth("ZombieRoar", {Tone(Waveform::Square, 95, 140, 0.35f, 0.35f),
                                           Tone(Waveform::Noise, 160, 90, 0.6f, 0.3f),
                                           Tone(Waveform::Square, 120, 70, 0.4f, 0.25f)});
}

// Two variants in the same form as ZombieNPC::attackSounds, from which FightHit picks one at
// random so that blows don't all sound alike.
std::vector<Clip> ZombieBlows() {
    return {AudioClip::Synth("ZombieBlow1", {Tone(Waveform::Noise, 300, 120, 0.1f, 0.45f),
                                             Tone(Waveform::Triangle, 180, 90, 0.15f, 0.3f)}),
            AudioClip::Synth("ZombieBlow2", {Tone(Waveform::Noise, 260, 100, 0.12f, 0.45f),
                                             Tone(Waveform::Triangle, 160, 80, 0.15f, 0.3f)})};
}

}  // namespace MossgateFPS::NPCSounds
