/*
 * Synthesizes the weapon sounds from short tones, each sweeping from one pitch to another over a
 * length and at a volume. Shot picks a recipe by weapon type, with Bang shaping four of the guns,
 * and the other functions return one fixed sound each. Nothing is stored here, so a caller should
 * keep the clip it gets.
 */
#include "kits/shooter/weapons/WeaponSounds.h"

#include "engine/audio/AudioClip.h"
#include "kits/shooter/player/KitSounds.h"

namespace MossgateFPS::WeaponSounds {

using engine::AudioClip;
using engine::Waveform;

namespace {

using KitSounds::Tone;

// A crack of noise falling from `pitch`, then a tail as long as the gun is heavy.
Clip Bang(const char* name, float pitch, float crack, float tail, float volume) {
    // The tail starts a little under the pitch where the crack ends and has half its volume. For
    // the SMG, 2400 falls to 960 in 0.04 s, then 840 falls to 240 in 0.12 s.
    return AudioClip::Synth(name, {Tone(Waveform::Noise, pitch, pitch * 0.4f, crack, volume),
                                   Tone(Waveform::Noise, pitch * 0.35f, pitch * 0.1f, tail, volume * 0.5f)});
}

}  // namespace

Clip Shot(WeaponType type) {
    // All seven types return inside the switch. The null at the end is reached only by a value
    // outside the enum, or by a new type added without a case.
    switch (type) {
        case WeaponType::SMG:
            return Bang("RifleShot", 2400, 0.04f, 0.12f, 0.55f);
        case WeaponType::Pistol:
            return Bang("PistolShot", 2800, 0.03f, 0.1f, 0.5f);
        case WeaponType::Shotgun:
            return Bang("ShotgunShot", 1500, 0.07f, 0.3f, 0.7f);
        case WeaponType::SniperRiffle:
            return Bang("SniperShot", 1900, 0.06f, 0.45f, 0.75f);
        case WeaponType::RocketLauncher:
            return AudioClip::Synth("RocketLaunch", {Tone(Waveform::Noise, 900, 300, 0.5f, 0.6f)});
        case WeaponType::Melee:
            return KnifeSwing();
        case WeaponType::Grenade:
            // The one sweep here that rises, for a soft whoosh.
            return AudioClip::Synth("GrenadeThrow", Tone(Waveform::Noise, 500, 900, 0.15f, 0.2f));
    }
    return nullptr;
}

Clip Reload() {
    // Two square clicks with a scrape of noise between them, the second click higher and rising.
    return AudioClip::Synth("Reload", {Tone(Waveform::Square, 700, 500, 0.04f, 0.2f),
                                       Tone(Waveform::Noise, 1200, 800, 0.05f, 0.1f),
                                       Tone(Waveform::Square, 900, 1100, 0.05f, 0.25f)});
}

Clip Empty() {
    return AudioClip::Synth("Empty", Tone(Waveform::Square, 1800, 1500, 0.02f, 0.25f));
}

Clip ShellLoad() {
    return AudioClip::Synth("ShellLoad", {Tone(Waveform::Noise, 1400, 900, 0.03f, 0.2f),
                                          Tone(Waveform::Square, 600, 450, 0.04f, 0.2f)});
}

Clip KnifeSwing() {
    return AudioClip::Synth("KnifeSwing", Tone(Waveform::Noise, 3000, 1200, 0.12f, 0.2f));
}

Clip KnifeHit() {
    return AudioClip::Synth("KnifeHit", Tone(Waveform::Noise, 600, 200, 0.08f, 0.45f));
}

Clip Explosion() {
    return AudioClip::Synth("Explosion", {Tone(Waveform::Noise, 800, 80, 0.25f, 0.9f),
                                          Tone(Waveform::Noise, 200, 40, 0.8f, 0.6f)});
}

}  // namespace MossgateFPS::WeaponSounds
