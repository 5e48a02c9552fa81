#pragma once
// Drives a character along the navigation mesh: hands its target to the agent and feeds the
// character's locomotion with the velocity the agent wants (nothing once it has arrived).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"

namespace engine {
class NavAgent;
}

namespace MossgateFPS {

class NPC;
class ZombieNPC;

class AIControl : public engine::Component {
  public:
    bool usedByZombie = false;
    engine::Ref<engine::NavAgent> agent;
    engine::Ref<NPC> character;
    engine::Ref<ZombieNPC> z_character;
    // (0, 0, 0): no destination.
    engine::Vector3 target;

    void SetTarget(const engine::Vector3& value) { target = value; }

    void OnStart() override;
    void OnFrame() override;
    std::string TypeName() const override { return "AIControl"; }
};

}  // namespace MossgateFPS
