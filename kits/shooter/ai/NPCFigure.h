#pragma once
// Soldiers and zombies as figures of boxes: a torso, a head, two arms and two legs, each a hit zone
// tagged "Flesh" with a kinematic body jointed to the torso (the ragdoll once the character dies),
// an animator that swings the limbs, the navigation agent and the character's parts.
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Template.h"
#include "engine/core/Vector3.h"
#include "kits/shooter/ai/NPC.h"

namespace engine {
class Transform;
}

namespace MossgateFPS {

class ZombieNPC;

struct SoldierSpawn {
    std::string name = "Soldier";
    engine::Vector3 position;
    float yaw = 0;
    int fraction = 1;
    int targetFraction = 0;
    bool debug = false;
    bool playerIsFriendly = false;
    NPC::DefaultBehavior behavior = NPC::DefaultBehavior::Idle;
    // Patrol points, made as objects of their own.
    std::vector<engine::Vector3> patrol;
    engine::Transform* follow = nullptr;
    float followSpeed = 0.5f;
    engine::Color cloth{0.35f, 0.4f, 0.3f};
    // The weapon item in its hand, dropped when it dies; a plain "Rifle" when not given.
    engine::Template weapon;
    // The layers the vision's sight rays and the shots hit.
    engine::LayerMask visionLayers = engine::LayerMask::kDefaultRayLayers;
    engine::LayerMask shotLayers = engine::LayerMask::kDefaultRayLayers;
};

struct ZombieSpawn {
    std::string name = "Zombie";
    engine::Vector3 position;
    float yaw = 0;
    bool aggressive = false;
    int layer = 0;
    float runSpeed = 2.2f;
};

// The hit zones' damage multipliers.
inline constexpr float kHeadMultiplier = 2.0f;
inline constexpr float kTorsoMultiplier = 1.0f;
inline constexpr float kLimbMultiplier = 0.5f;

NPC* BuildSoldier(const SoldierSpawn& spawn);
ZombieNPC* BuildZombie(const ZombieSpawn& spawn);

}  // namespace MossgateFPS
