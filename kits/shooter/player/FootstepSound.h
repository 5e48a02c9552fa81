#pragma once
// Footsteps: a random step of the surface below (wood, concrete, metal, else dirt), at a slightly
// varied pitch, each time the walk cycle asks for one.
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
class NavAgent;
}  // namespace engine

namespace MossgateFPS {

class GetCollisionTag;

class FootstepSound : public engine::Component {
  public:
    using Clips = std::vector<std::shared_ptr<engine::AudioClip>>;
    engine::AudioSource* audioSource = nullptr;
    Clips woodSteps;
    Clips dirtSteps;
    Clips concreteSteps;
    Clips metalSteps;
    GetCollisionTag* collisionTag = nullptr;
    bool usedByNPC = false;
    engine::AudioSource* audioSourceNPC = nullptr;

    // The steps for a ground tag.
    const Clips& StepsFor(const std::string& tag) const;
    void PlayFootstep();

    void OnCreate() override;
    void OnStart() override;
    std::string TypeName() const override { return "FootstepSound"; }
};

}  // namespace MossgateFPS
