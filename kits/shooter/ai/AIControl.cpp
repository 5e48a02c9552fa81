/*
 * Links three parts each frame: the target set from outside goes to the agent, and the agent's
 * wanted velocity goes to the NPC or ZombieNPC that usedByZombie selected at start.
 */
#include "kits/shooter/ai/AIControl.h"

#include "engine/core/SceneObject.h"
#include "engine/nav/NavMesh.h"
#include "kits/shooter/ai/NPC.h"
#include "kits/shooter/ai/ZombieNPC.h"

namespace MossgateFPS {

using engine::Vector3;

void AIControl::OnStart() {
    agent = sceneObject()->GetComponentInChildren<engine::NavAgent>();
    if (usedByZombie)
        z_character = sceneObject()->GetComponent<ZombieNPC>();
    else
        character = sceneObject()->GetComponent<NPC>();
    if (engine::NavAgent* a = agent.get()) {
        // The agent moves the object but leaves turning to the character; NPC::OnFrame does its
        // own.
        a->updateRotation = false;
        a->updatePosition = true;
    }
}

void AIControl::OnFrame() {
    // A character missing its parts stands still; the others keep going.
    engine::NavAgent* a = agent.get();
    if (a == nullptr || !a->enabled()) return;
    // Clearing the target only stops new orders; the agent keeps its last destination.
    if (target != Vector3::zero) a->SetDestination(target);
    const Vector3 move = a->remainingDistance() > a->stoppingDistance ? a->desiredVelocity() : Vector3::zero;
    if (usedByZombie) {
        if (ZombieNPC* z = z_character.get()) z->Move(move, false, false);
    } else if (NPC* n = character.get()) {
        n->Move(move, false, false);
    }
}

}  // namespace MossgateFPS
