/*
 * An animation event leads to PlayFootstep, which chooses a source, a clip list by ground tag and
 * then a random clip. A missing source or an empty list ends the step in silence.
 */
#include "kits/shooter/player/FootstepSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "kits/shooter/world/GetCollisionTag.h"

namespace MossgateFPS {

void FootstepSound::OnCreate() {
    // The walk cycle's animation events ask for the steps by name.
    RegisterMethod("PlayFootstep", [this] { PlayFootstep(); });
}

void FootstepSound::OnStart() {
    // Only the player's source is fetched here; an NPC's audioSourceNPC has to be assigned from
    // outside.
    if (!usedByNPC && !audioSource) audioSource = GetComponent<engine::AudioSource>();
}

const FootstepSound::Clips& FootstepSound::StepsFor(const std::string& tag) const {
    if (tag == "Wood") return woodSteps;
    if (tag == "Concrete") return concreteSteps;
    if (tag == "Metal") return metalSteps;
    // Tags must match exactly, case included; everything else, and a missing collisionTag, gives
    // dirt.
    return dirtSteps;
}

void FootstepSound::PlayFootstep() {
    engine::AudioSource* source = usedByNPC ? audioSourceNPC : audioSource;
    if (!source) return;
    const Clips& steps = StepsFor(collisionTag ? collisionTag->contactTag : std::string());
    if (steps.empty()) return;
    source->pitch = engine::Random::Range(0.8f, 1.0f);
    // This relies on the integer Range leaving out its upper end: 4 clips give 0 to 3.
    const int pick = engine::Random::Range(0, static_cast<int>(steps.size()));
    source->PlayOneShot(steps[static_cast<std::size_t>(pick)]);
}

}  // namespace MossgateFPS
