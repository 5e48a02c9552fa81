#pragma once
// The kit's melee monster: wanders around its spot; an aggressive one that the player comes near, or
// that a zombie close by alarmed, roars once and runs at the player, and its attack's blow hurts him.
// Shot, it alarms the zombies of its layer around it; killed, it falls as a ragdoll.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "kits/shooter/ai/NPCLocomotion.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class CapsuleCollider;
class NavAgent;
class Transform;
}  // namespace engine

namespace MossgateFPS {

class NPCVision;
class PlayerStats;

class ZombieNPC : public NPCLocomotion {
  public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    float health = 100;
    int maxDamage = 10;
    bool isAgressive = false;
    Clip roar;
    std::vector<Clip> attackSounds;
    float wanderingSpeed = 0.6f;
    float wanderingTimer = 13;
    float wanderingRadius = 10;
    float attackDistance = 3;
    engine::SceneObject* zombieRagdoll = nullptr;
    float runSpeed = 0.9f;
    float timerW = 0;
    bool isVisible = false;
    bool notRoared = true;
    bool isWorried = false;
    std::vector<engine::Ref<ZombieNPC>> friendsList;
    engine::Ref<engine::Transform> player;
    engine::Ref<engine::Animator> playerCameraAnimator;
    engine::Ref<engine::NavAgent> agent;
    engine::Animator* animator = nullptr;
    engine::AudioSource* audioSource = nullptr;
    engine::CapsuleCollider* capsule = nullptr;
    engine::Ref<NPCVision> vision;

    ZombieNPC();

    void ApplyHit(int damage);
    void FightHit();
    void IsVisible(bool visible) { isVisible = visible; }
    void Move(engine::Vector3 move, bool crouch, bool jump);
    // A mesh point near a random point within `dist` of `origin`; (0, 0, 0) when none is found.
    engine::Vector3 RandomNavSphere(const engine::Vector3& origin, float dist, int areaMask) const;
    void GetFriendsAround();
    void Shout();
    void Roar();
    void Death();

    void OnEnabled() override;
    void OnStart() override;
    void OnFrame() override;
    std::string TypeName() const override { return "ZombieNPC"; }

  private:
    void FindParts();
    void Wandering();

    engine::Ref<PlayerStats> stats_;
    float capsuleHeight_ = 0;
    engine::Vector3 capsuleCenter_;
};

}  // namespace MossgateFPS
