/*
 * Runs a zombie from wandering through chase to death. Each frame checks health first, then either
 * chases, when the player is near or isWorried is set, or wanders. Alarm spreads through
 * friendsList, which a repeating call refreshes every half second: a hit or a chase sets isWorried
 * on the mates, and aggressive ones then shout in turn. Move works apart from that choice, turning
 * the body and feeding the animator.
 */
#include "kits/shooter/ai/ZombieNPC.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "kits/shooter/ai/AIControl.h"
#include "kits/shooter/ai/NPCVision.h"
#include "kits/shooter/player/PlayerStats.h"

namespace MossgateFPS {

using engine::Quaternion;
using engine::Random;
using engine::Time;
using engine::Vector3;

namespace {

// The chase begins when the player comes this near (or the zombie was alarmed).
constexpr float kChaseDistance = 25;
constexpr float kFriendRadius = 50;

}  // namespace

ZombieNPC::ZombieNPC() {
    // OnStart's repeating call finds the method by this name, so the two strings must match.
    RegisterMethod("GetFriendsAround", [this] { GetFriendsAround(); });
    RegisterMethod("FightHit", [this] { FightHit(); });
}

// Runs on enabling and again on start. When no PlayerStats or main camera is found, the earlier
// references stay as they were.
void ZombieNPC::FindParts() {
    engine::SceneObject* self = sceneObject();
    audioSource = self->GetComponent<engine::AudioSource>();
    agent = self->GetComponentInChildren<engine::NavAgent>();
    animator = self->GetComponent<engine::Animator>();
    if (auto* stats = engine::FindFirst<PlayerStats>()) {
        stats_ = stats;
        player = stats->transform();
    }
    capsule = self->GetComponent<engine::CapsuleCollider>();
    vision = self->GetComponentInChildren<NPCVision>();
    if (engine::Camera* camera = engine::Camera::main())
        playerCameraAnimator = camera->sceneObject()->GetComponent<engine::Animator>();
}

void ZombieNPC::OnEnabled() {
    FindParts();
}

void ZombieNPC::OnStart() {
    FindParts();
    CallRepeating("GetFriendsAround", 0, 0.5f);
    engine::SceneObject* self = sceneObject();
    // Ragdoll off: only the zombie's own capsule is solid while it lives.
    for (auto* c : self->GetComponentsInChildren<engine::Collider>(true)) c->SetEnabled(false);
    // Kinematic until BecomeRagdoll lets them go, so the limbs follow the animation while the
    // zombie lives.
    for (auto* body : self->GetComponentsInChildren<engine::Body3D>(true)) body->SetIsKinematic(true);
    if (capsule != nullptr) {
        // Has to follow the loop above, which switched this capsule off with the others. Its size
        // is kept for Move to restore.
        capsule->SetEnabled(true);
        capsuleHeight_ = capsule->height();
        capsuleCenter_ = capsule->center();
    }
    if (auto* body = self->GetComponent<engine::Body3D>())
        body->SetConstraints(engine::BodyLocks::FreezeRotation);
    m_OrigGroundCheckDistance = m_GroundCheckDistance;
}

void ZombieNPC::OnFrame() {
    // Death waits for this check, so a killing hit takes effect at the next frame step and not
    // inside ApplyHit.
    if (health <= 0) {
        Death();
        return;
    }
    engine::Transform* target = player.get();
    engine::NavAgent* legs = agent.get();
    // With no player the distance is infinite, so only isWorried can lead into the chase branch,
    // which then returns.
    const float distance = target != nullptr ? Vector3::Distance(transform()->position(), target->position())
                                             : engine::math::Infinity;
    if (distance < kChaseDistance || isWorried) {
        // Returning also skips Wandering, so a peaceful zombie near the player keeps the
        // destination its agent already has.
        if (!isAgressive || target == nullptr) return;
        Shout();
        Roar();
        if (legs != nullptr) {
            legs->speed = runSpeed;
            legs->SetDestination(target->position());
        }
        if (distance < attackDistance && animator != nullptr) animator->Play("Attack");
    } else {
        // Back to wandering, the roar is armed again for the next chase.
        notRoared = true;
        Wandering();
    }
}

void ZombieNPC::Roar() {
    if (!notRoared) return;
    if (audioSource != nullptr && roar) audioSource->PlayOneShot(roar);
    // Cleared even when there was no sound to play, so the roar is tried once per chase.
    notRoared = false;
}

void ZombieNPC::Shout() {
    for (const engine::Ref<ZombieNPC>& entry : friendsList)
        if (ZombieNPC* mate = entry.get(); mate != nullptr && mate->health > 0) mate->isWorried = true;
}

void ZombieNPC::Wandering() {
    engine::NavAgent* legs = agent.get();
    if (legs == nullptr) return;
    legs->speed = wanderingSpeed;
    timerW += Time::deltaTime();
    // A new spot is chosen every wanderingTimer seconds even if the old one was not reached; the
    // check below covers a path that ends sooner.
    if (timerW >= wanderingTimer) {
        legs->SetDestination(RandomNavSphere(transform()->position(), wanderingRadius, 1));
        timerW = 0;
    }
    if (!legs->hasPath()) legs->SetDestination(RandomNavSphere(transform()->position(), wanderingRadius, 1));
}

Vector3 ZombieNPC::RandomNavSphere(const Vector3& origin, float dist, int areaMask) const {
    // The point may lie off the mesh, and the sample may shift it by up to dist again, so a radius
    // of 10 can lead up to 20 away.
    const Vector3 point = origin + Random::insideUnitSphere() * dist;
    engine::NavHit hit;
    if (engine::NavMesh::SamplePosition(point, hit, dist, areaMask)) return hit.position;
    return Vector3::zero;
}

void ZombieNPC::FightHit() {
    engine::Transform* target = player.get();
    if (target == nullptr) return;
    // Measured again when the blow lands, so a player who has stepped out of reach takes no
    // damage.
    if (Vector3::Distance(transform()->position(), target->position()) >= attackDistance) return;
    if (Vector3::Angle(transform()->position(), target->position()) < 20 && audioSource != nullptr &&
        !attackSounds.empty())
        audioSource->PlayOneShot(
            attackSounds[static_cast<std::size_t>(Random::Range(0, static_cast<int>(attackSounds.size())))]);
    if (engine::Animator* kick = playerCameraAnimator.get()) kick->Play("CameraKick", -1, 0);
    if (PlayerStats* stats = stats_.get()) stats->ApplyDamage(Random::Range(1, maxDamage));
}

// The alarm goes out before the health drops, so even a killing hit warns the mates.
void ZombieNPC::ApplyHit(int damage) {
    isWorried = true;
    Shout();
    health -= static_cast<float>(damage);
}

void ZombieNPC::GetFriendsAround() {
    friendsList.clear();
    const int layer = sceneObject()->layer;
    for (engine::Collider* c : engine::Physics3D::OverlapSphere(transform()->position(), kFriendRadius)) {
        if (c->sceneObject()->layer != layer || c->sceneObject() == sceneObject()) continue;
        ZombieNPC* mate = c->sceneObject()->GetComponent<ZombieNPC>();
        if (mate == nullptr) continue;
        // One zombie can be found through several colliders on its object, so it is added only if
        // not yet listed.
        if (std::none_of(friendsList.begin(), friendsList.end(),
                         [mate](const engine::Ref<ZombieNPC>& z) { return z.get() == mate; }))
            friendsList.emplace_back(mate);
    }
}

// Repeating calls stop first, and the limbs' colliders come on before their bodies are let go so
// that they can land on the ground. The agent and animator are switched off because they would go
// on steering the fallen figure. Only this component is destroyed, so the body stays in the scene.
void ZombieNPC::Death() {
    engine::SceneObject* self = sceneObject();
    CancelCalls();
    for (auto* c : self->GetComponentsInChildren<engine::Collider>(true)) c->SetEnabled(true);
    // The root's own body goes with its capsule.
    BecomeRagdoll();
    if (capsule != nullptr) capsule->SetEnabled(false);
    if (auto* control = self->GetComponent<AIControl>()) control->SetEnabled(false);
    if (engine::NavAgent* legs = agent.get()) legs->SetEnabled(false);
    if (animator != nullptr) animator->SetEnabled(false);
    engine::Destroy(this);
}

void ZombieNPC::Move(Vector3 move, bool /*crouch*/, bool /*jump*/) {
    const Vector3 local = GroundedLocalMove(move);
    engine::Transform* target = player.get();
    if (lookAtTarget && target != nullptr) {
        Vector3 toward = target->position() - transform()->position();
        // Flattened so that the zombie turns about the upright axis only and doesn't lean toward a
        // higher or lower player. Directly above or below, no direction is left, hence the length
        // check.
        toward.y = 0;
        if (toward.sqrMagnitude() > 1e-6f)
            transform()->SetRotation(Quaternion::Slerp(
                transform()->rotation(), Quaternion::LookRotation(toward), 4 * Time::deltaTime()));
        // The slerp has already turned the body, so zero keeps ApplyExtraTurnRotation from adding
        // to it.
        m_TurnAmount = 0;
    } else {
        // Zero for a move straight ahead, positive to the right.
        m_TurnAmount = engine::math::Atan2(local.x, local.z);
    }
    ApplyExtraTurnRotation();
    // Standing: the capsule keeps its standing height and centre.
    m_Crouching = false;
    if (capsule != nullptr) {
        capsule->SetHeight(capsuleHeight_);
        capsule->SetCenter(capsuleCenter_);
    }
    if (animator == nullptr) return;
    const float dt = Time::deltaTime();
    animator->SetFloat("Forward", m_ForwardAmount, 0.1f, dt);
    animator->SetFloat("Turn", m_TurnAmount, 0.1f, dt);
    animator->SetBool("Crouch", m_Crouching);
    UpdateGroundAnimator(animator);
}

}  // namespace MossgateFPS
