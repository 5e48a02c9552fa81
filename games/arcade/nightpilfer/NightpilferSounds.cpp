// The column game's sounds: short synthesised tones, one per key the game plays.
#include "engine/audio/AudioClip.h"
#include "games/arcade/nightpilfer/NLAudioManager.h"
#include "games/arcade/nightpilfer/NightpilferSceneParts.h"

using namespace engine;

namespace Nightpilfer {

namespace {

// Describes one sweep from the first frequency to the second over `seconds`. Passing the same
// value twice holds the pitch, as "Point" does with 988.
SynthTone Tone(Waveform wave, float from, float to, float seconds, float volume) {
    SynthTone tone;
    tone.wave = wave;
    tone.startFrequency = from;
    tone.endFrequency = to;
    tone.duration = seconds;
    tone.volume = volume;
    return tone;
}

// The key serves as both the lookup name and the clip's name. There are two separate volumes: each
// tone has its own inside the clip, and this one is stored beside the clip for the sound as a
// whole.
KVXSound Sound(const char* key, std::vector<SynthTone> tones, float volume) {
    KVXSound sound;
    sound.name = key;
    sound.clip = AudioClip::Synth(key, tones);
    sound.volume = volume;
    return sound;
}

}  // namespace

NLAudioManager* BuildSounds() {
    auto* manager = SceneObject::Create("NLAudioManager")->AddComponent<NLAudioManager>();
    // The keys are plain strings that must match what the game asks for, so a renamed key has to
    // change on both sides. "ScoreX2" shares the 988 pitch of "Point" and adds a higher tone of
    // 1319, which makes the two recognisably related.
    manager->sounds = {
        Sound("Vexmoor_Jump", {Tone(Waveform::Square, 260, 560, 0.12f, 0.35f)}, 0.7f),
        Sound("Point", {Tone(Waveform::Sine, 988, 988, 0.07f, 0.4f)}, 0.6f),
        Sound("Hop", {Tone(Waveform::Triangle, 480, 1100, 0.11f, 0.5f)}, 0.7f),
        Sound("ScoreX2",
              {Tone(Waveform::Sine, 988, 988, 0.06f, 0.4f), Tone(Waveform::Sine, 1319, 1319, 0.09f, 0.4f)},
              0.6f),
        Sound("Fall", {Tone(Waveform::Noise, 180, 90, 0.07f, 0.35f)}, 0.5f),
        Sound("Death", {Tone(Waveform::Square, 420, 90, 0.45f, 0.35f)}, 0.6f),
        Sound("Button", {Tone(Waveform::Triangle, 700, 700, 0.04f, 0.4f)}, 0.6f),
    };
    return manager;
}

}  // namespace Nightpilfer
