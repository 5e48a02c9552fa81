/*
 * Holds the soldier's settings and its working state side by side as public fields, so that a
 * builder can fill them in once the component is on its object. The engine enters through OnStart,
 * OnFrame and OnDestroyed, while hits, shots, reloading and calls for help have public methods of
 * their own. The behaviours and their helpers are private, as is the death flag, which outsiders
 * can read but not set.
 */
#pragma once
// The kit's armed soldier: idles, patrols, wanders or follows someone until its vision shows an
// enemy of the fraction it fights; then it takes cover, shoots in bursts, reloads, calls its friends,
// moves out of the enemy's sight and, killed, falls as a ragdoll that drops its weapon.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "kits/shooter/ai/NPCLocomotion.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Collider;
class NavAgent;
class SceneObject;
class SphereCollider;
class Transform;
struct RayHit;
}  // namespace engine

namespace MGInventory {
class Item;
}

namespace MossgateFPS {

class AIControl;
class AimIKLite;
class Cover;
class CoverList;
class InputManager;
class NPCVision;
class PlayerStats;

class NPC : public NPCLocomotion {
  public:
    // The numbers are written out, so reordering the names changes no value that is stored or cast
    // as an int.
    enum class DefaultBehavior { Idle = 0, Patrol = 1, FollowToTarget = 2, Wander = 3 };
    enum class EnemyTactics { Tactical = 0, Seeker = 1, Idle = 2 };
    using Clip = std::shared_ptr<engine::AudioClip>;

    bool debug = true;
    // The soldier's own side. The side it fights is held apart, in the targetFraction of its
    // NPCVision.
    int myFraction = 0;
    // The muzzle flash, shown for a moment at each shot.
    engine::SceneObject* fireFX = nullptr;
    Clip fireSFX;
    std::vector<Clip> painSFX;
    // Played where a shot lands.
    std::vector<Clip> ricochetSFX;
    std::string NPCNameInDatabase = "Assaulter";
    int health = 100;
    float ammo = 30;
    int damage = 10;
    float shootingAccuracySpread = 0.1f;
    int fireMode = 3;
    float fireRate = 0.5f;
    bool useRandomRateAndMode = true;
    // BuildSoldier points this at the Item on the gun in the right arm, so it is the held weapon
    // itself and not a spare.
    engine::Ref<MGInventory::Item> dropWeaponItem;
    engine::Transform* shootPoint = nullptr;
    engine::Ref<engine::NavAgent> navMeshAgent;
    engine::Ref<AIControl> aiControl;
    engine::Ref<NPCVision> vision;
    engine::Animator* animator = nullptr;
    engine::AudioSource* source = nullptr;
    engine::Ref<PlayerStats> playerHealth;
    bool isReloading = false;
    float nextFire = 0;
    engine::SceneObject* visibilityCheckObject = nullptr;
    engine::Vector3 desiredPosition;
    std::vector<engine::Ref<NPC>> friendsList;
    bool destinationReached = true;
    engine::Ref<engine::Transform> curretTarget;
    engine::Ref<CoverList> coverList;
    float timer = 0;
    float timerToLeaveCover = 0;
    engine::Ref<InputManager> inputManager;
    AimIKLite* aimIK = nullptr;
    engine::LayerMask shotLayerMask = engine::LayerMask::kDefaultRayLayers;
    engine::Ref<Cover> cover;
    engine::Vector3 lookPosition;
    bool idle = true;
    bool lookingForTarget = false;
    DefaultBehavior defaultBehavior = DefaultBehavior::Idle;
    // Filled by BuildSoldier in the order of the spawn's positions, and empty when the spawn gives
    // none.
    std::vector<engine::Ref<engine::Transform>> patrolPoints;
    float patrolSpeed = 0.5f;
    engine::Ref<engine::Transform> targetToFollow;
    float followSpeed = 0.5f;
    float radiusToTakeRandomPosition = 15;
    float wanderingSpeed = 0.5f;
    int wayPointIndex = 0;
    float wanderingTimer = 0;
    float timeToCalmDown = 10;
    // BuildSoldier sets defaultBehavior but not this.
    EnemyTactics enemyTactics = EnemyTactics::Tactical;

    NPC();

    // The parameter shares its name with the field: in a body that keeps the name, plain `damage`
    // is the hit received, and the soldier's own damage needs this->damage.
    void GetHit(int damage, engine::Transform* damageSender);
    void ListenToPlayerShot();
    void Shot();
    void AddAmmo();
    void GoToIdle();
    void Move(engine::Vector3 move, bool crouch, bool jump);
    void ApplyHit(const engine::RayHit& hit);
    void Fire();
    void Reload();
    void Death();
    void Shout();
    void GetFriendsAround();
    // m_Crouching is not declared in this class; it comes from the NPCLocomotion base.
    bool crouching() const { return m_Crouching; }
    bool isDead() const { return dead_; }

    void OnStart() override;
    void OnFrame() override;
    void OnDestroyed() override;
    std::string TypeName() const override { return "NPC"; }

  private:
    void TargetMachine();
    void ExitCoverToCheckTarget();
    void TacticalBehavior();
    void GetRandomPositonOutsidePlayerFOV();
    bool CheckTargetTransformVisibility() const;
    void PatrolBehavior();
    void WanderingBehavior();
    void FollowToTargetBehavior();
    engine::Vector3 GetRandomPosition() const;
    void ReleaseCover();
    // Clears the flag and does nothing else; the model's height is a matter for the animator's
    // Grounded and Crouched states.
    void StandUp() { m_Crouching = false; }
    void BlendUpperBody(float toward);
    void HideFlash();
    engine::Collider* PlayerCollider() const;

    bool dead_ = false;
};

}  // namespace MossgateFPS
