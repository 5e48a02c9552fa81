#pragma once
// The hazards' and props' sounds, synthesized: the two Geiger hums, the anomaly's burst and the
// helicopter's rotor.
#include <memory>

namespace engine {
class AudioClip;
}

namespace MossgateFPS::PropSounds {

using Clip = std::shared_ptr<engine::AudioClip>;

// Sparse clicks, looped.
Clip GeigerLow();
// Dense clicks, looped.
Clip GeigerHigh();
Clip AnomalyBurst();
// A low beat, looped.
Clip Rotor();

}  // namespace MossgateFPS::PropSounds
