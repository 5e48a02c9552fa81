#pragma once
// The kit's sounds, synthesized: landings, pain, footsteps per surface, pick-up and weapon clicks.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace MossgateFPS::KitSounds {

using Clip = std::shared_ptr<engine::AudioClip>;

// One tone of a synthesized sound: a sweep from `from` to `to` hertz.
engine::SynthTone Tone(engine::Waveform wave, float from, float to, float duration, float volume);

Clip SoftLanding();
Clip HardLanding();
std::vector<Clip> Pain();
// Two steps of a surface: "Wood", "Concrete", "Metal" or "Dirt".
std::vector<Clip> Steps(const char* surface);
Clip Pickup();
Clip Click();
Clip Eat();

}  // namespace MossgateFPS::KitSounds
