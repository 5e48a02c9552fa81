/*
 * Runs a soldier from sight to shot to death. Each frame OnFrame passes desiredPosition to
 * AIControl, lets TargetMachine choose between idle behaviour, cover and tactical movement, then
 * turns the body and fires if a target is visible. AIControl calls back into Move, which only
 * feeds the animator. The cover reference and the cover's occupied flag must change together, and
 * the timer field holds when a target was last seen or cover was reached. Damage arrives through
 * GetHit, and the next OnFrame turns exhausted health into Death.
 */
#include "kits/shooter/ai/NPC.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics3d/Physics3D.h"
#include "kits/shooter/ai/AIControl.h"
#include "kits/shooter/ai/AimIKLite.h"
#include "kits/shooter/ai/Cover.h"
#include "kits/shooter/ai/CoverList.h"
#include "kits/shooter/ai/FirePointNPC.h"
#include "kits/shooter/ai/NPCVision.h"
#include "kits/shooter/ai/PlayerHitTarget.h"
#include "kits/shooter/inventory/Item.h"
#include "kits/shooter/inventory/LootBox.h"
#include "kits/shooter/player/IK.h"
#include "kits/shooter/player/InputManager.h"
#include "kits/shooter/player/PlayerStats.h"

namespace MossgateFPS {

using engine::Quaternion;
using engine::Random;
using engine::SceneObject;
using engine::Time;
using engine::Vector3;

namespace {

// How long the muzzle flash shows.
constexpr float kFlashTime = 0.05f;

// Dropping the height keeps facing and arrival checks horizontal, so slopes and tall targets do
// not tilt the body.
Vector3 Flat(Vector3 v) {
    v.y = 0;
    return v;
}

// The soldier a collider belongs to: its own, or the one its hit zone names.
NPC* SoldierOf(const engine::Collider* collider) {
    if (collider == nullptr) return nullptr;
    if (NPC* own = collider->sceneObject()->GetComponent<NPC>()) return own;
    if (auto* zone = collider->sceneObject()->GetComponent<PlayerHitTarget>()) return zone->npc.get();
    return nullptr;
}

}  // namespace

NPC::NPC() {
    // CallLater, CallRepeating and CancelCalls find these methods by string, so each name must
    // match the one used at the call.
    RegisterMethod("Shot", [this] { Shot(); });
    RegisterMethod("AddAmmo", [this] { AddAmmo(); });
    RegisterMethod("GoToIdle", [this] { GoToIdle(); });
    RegisterMethod("GetFriendsAround", [this] { GetFriendsAround(); });
    RegisterMethod("HideFlash", [this] { HideFlash(); });
}

void NPC::OnStart() {
    SceneObject* self = sceneObject();
    animator = self->GetComponent<engine::Animator>();
    source = self->GetComponent<engine::AudioSource>();
    navMeshAgent = self->GetComponentInChildren<engine::NavAgent>();
    aiControl = self->GetComponent<AIControl>();
    vision = self->GetComponentInChildren<NPCVision>();
    if (auto* point = self->GetComponentInChildren<FirePointNPC>()) shootPoint = point->transform();

    visibilityCheckObject = SceneObject::Create(self->name + " visibilityCheckObject");
    // The probe stands in for the soldier at a candidate position. Its collider stays off except
    // during a search, so it does not block other rays.
    visibilityCheckObject->AddComponent<engine::SphereCollider>(0.3f)->SetEnabled(false);

    if (auto* player = engine::FindFirst<PlayerStats>()) playerHealth = player;
    // Ragdoll off: the agent carries the living body, whose parts follow it.
    for (auto* body : self->GetComponentsInChildren<engine::Body3D>(true)) body->SetIsKinematic(true);

    CallRepeating("GetFriendsAround", 0, 0.5f);
    // Starting from its own position keeps the soldier in place until a behaviour picks somewhere
    // to go.
    desiredPosition = transform()->position();
    if (auto* body = self->GetComponent<engine::Body3D>())
        body->SetConstraints(engine::BodyLocks::FreezeRotation);
    m_OrigGroundCheckDistance = m_GroundCheckDistance;

    coverList = engine::FindFirst<CoverList>();
    inputManager = engine::FindFirst<InputManager>();
    aimIK = self->GetComponent<AimIKLite>();
    timerToLeaveCover = static_cast<float>(Random::Range(4, 10));
    lookPosition = transform()->forward();

    auto* box = self->GetComponent<MGInventory::LootBox>();
    for (auto* zone : self->GetComponentsInChildren<PlayerHitTarget>(true)) {
        // This link lets a ray or an overlap that finds a body part lead back to the soldier;
        // SoldierOf and GetFriendsAround both rely on it.
        zone->npc = this;
        zone->isNPC = true;
        zone->lootBox = box;
    }
    CoverList::AddActive(this);
}

void NPC::OnDestroyed() {
    // A soldier can be destroyed without passing through Death, so the cover is freed here too, or
    // it would stay occupied for good.
    ReleaseCover();
    CoverList::RemoveActive(this);
    // The probe is a separate object without a parent, so it would outlive the soldier.
    if (visibilityCheckObject != nullptr) engine::Destroy(visibilityCheckObject);
    visibilityCheckObject = nullptr;
}

engine::Collider* NPC::PlayerCollider() const {
    NPCVision* v = vision.get();
    return v != nullptr ? v->playerCollider.get() : nullptr;
}

void NPC::OnFrame() {
    engine::NavAgent* agent = navMeshAgent.get();
    if (agent != nullptr && !agent->isOnMesh()) engine::Destroy(sceneObject());
    // This hands over the position chosen on an earlier frame; what TargetMachine picks below is
    // passed on in the next one.
    if (AIControl* control = aiControl.get()) control->target = desiredPosition;
    if (health <= 0) {
        Death();
        return;
    }
    if (!debug) TargetMachine();
    engine::Transform* target = curretTarget.get();
    // Without a current target the aim keeps the last one it was given.
    if (aimIK != nullptr && target != nullptr) aimIK->target = target;
    if (animator != nullptr) animator->SetBool("Crouch", m_Crouching);

    // Faces the target if there is one, even while walking elsewhere, and otherwise the place it
    // is heading for.
    const Vector3 toward =
        Flat((target != nullptr ? target->position() : desiredPosition) - transform()->position());
    // At 60 frames a second each frame closes about 1/30 of the remaining angle. A direction of
    // almost no length is skipped, as it gives no facing.
    if (toward.sqrMagnitude() > 1e-6f)
        transform()->SetRotation(Quaternion::Slerp(transform()->rotation(), Quaternion::LookRotation(toward),
                                                   2 * Time::deltaTime()));

    // Having a target is not enough to shoot; it must be visible in this frame.
    if (NPCVision* v = vision.get(); v != nullptr && v->SelectBestTarget(true) != nullptr) Fire();
}

void NPC::BlendUpperBody(float toward) {
    // Layer 1 carries the upper-body animation, so an animator with a single layer has nothing to
    // blend.
    if (animator == nullptr || animator->layerCount() < 2) return;
    // The weight moves by a share of what is left: from 0 towards 1 with a 0.02 s frame, it goes
    // to 0.03.
    animator->SetLayerWeight(
        1, engine::math::Lerp(animator->GetLayerWeight(1), toward, Time::deltaTime() * 1.5f));
}

void NPC::TargetMachine() {
    NPCVision* v = vision.get();
    engine::Collider* visible = v != nullptr ? v->SelectBestTarget(true) : nullptr;
    // With no target left, the return to idle is queued by name rather than made here. If a target
    // is seen in this same pass, the branch below cancels it.
    if (curretTarget == nullptr && !idle) {
        timer = Time::time();
        CallLater("GoToIdle", 0);
        lookingForTarget = false;
    }
    if (visible == nullptr && cover != nullptr && curretTarget != nullptr && !lookingForTarget) {
        idle = false;
        // The wait counts from the last sighting or the arrival in cover, whichever came later.
        // With timerToLeaveCover at 6 and the timer at 20 s, the soldier leaves after 26 s.
        if (Time::time() > timer + timerToLeaveCover) ExitCoverToCheckTarget();
    }
    if (visible != nullptr) {
        timer = Time::time();
        CancelCalls("GoToIdle");
        StandUp();
        curretTarget = visible->transform();
        // The position is copied on every visible frame, so once sight is lost it stays where the
        // target was last seen.
        lookPosition = visible->transform()->position();
        lookAtTarget = true;
        lookingForTarget = false;
        idle = false;
    } else if (lookingForTarget) {
        return;
    }

    engine::Transform* target = curretTarget.get();
    // Reached only after GoToIdle has run; until then a soldier without a target falls through
    // with its destination unchanged.
    if (target == nullptr && idle) {
        StandUp();
        lookAtTarget = false;
        BlendUpperBody(0);
        switch (defaultBehavior) {
            case DefaultBehavior::Patrol:
                PatrolBehavior();
                break;
            case DefaultBehavior::Wander:
                WanderingBehavior();
                break;
            case DefaultBehavior::FollowToTarget:
                FollowToTargetBehavior();
                break;
            case DefaultBehavior::Idle:
                break;
        }
        return;
    }

    BlendUpperBody(1);
    engine::NavAgent* agent = navMeshAgent.get();
    const Vector3 here = transform()->position();
    if (target != nullptr && cover == nullptr) {
        Cover* found = coverList != nullptr ? coverList->FindClosestCover(here, target->position()) : nullptr;
        if (found != nullptr) {
            // Claimed on choosing, not on arrival, so another soldier's search cannot pick the
            // same cover while this one is still walking.
            found->occupied = true;
            cover = found;
            desiredPosition = found->transform()->position();
            if (agent != nullptr) {
                // The small distance brings the soldier right up to the cover; patrolling and
                // wandering set it back to 1.
                agent->stoppingDistance = 0.2f;
                agent->speed = 2;
            }
            lookAtTarget = true;
            destinationReached = false;
        } else {
            TacticalBehavior();
        }
    }
    if (cover != nullptr && Vector3::Distance(here, cover->transform()->position()) < 1.5f)
        m_Crouching = true;
    // A target closer than 10 overrides cover, even cover claimed a few lines above: with the
    // target 9 away it is taken and released in the same pass.
    if (target != nullptr && Vector3::Distance(here, target->position()) < 10) {
        StandUp();
        ReleaseCover();
        TacticalBehavior();
    }
    // Runs once per cover, as destinationReached then stays set. Resetting the timer makes the
    // full wait start on arrival rather than at the last sighting.
    if (cover != nullptr && agent != nullptr &&
        Vector3::Distance(here, cover->transform()->position()) < agent->stoppingDistance &&
        !destinationReached) {
        destinationReached = true;
        m_Crouching = true;
        timer = Time::time();
    }
}

void NPC::ReleaseCover() {
    // The flag is cleared before the reference is dropped, since afterwards the cover could not be
    // reached. Calling this without a cover does no harm.
    if (Cover* held = cover.get()) held->occupied = false;
    cover = nullptr;
}

void NPC::ExitCoverToCheckTarget() {
    engine::Log::Info("ExitCoverToCheckTarget " + sceneObject()->name);
    StandUp();
    ReleaseCover();
    destinationReached = false;
    if (engine::Transform* target = curretTarget.get()) {
        // A copy of where the target is now; the soldier walks there and does not follow later
        // movement.
        desiredPosition = target->position();
        lookPosition = target->position();
    }
    // Set last, this makes TargetMachine leave desiredPosition alone until something is seen.
    lookingForTarget = true;
}

void NPC::GoToIdle() {
    ReleaseCover();
    idle = true;
}

// Fights without cover: the soldier moves between random points the target cannot see, choosing a
// new one on arrival or when the mesh offers only a partial path to the present one.
void NPC::TacticalBehavior() {
    idle = false;
    engine::NavAgent* agent = navMeshAgent.get();
    if (agent != nullptr) agent->speed = 1;
    StandUp();
    engine::Transform* target = curretTarget.get();
    if ((target != nullptr && destinationReached) || (agent != nullptr && agent->isPathPartial())) {
        if (target != nullptr) lookPosition = target->position();
        lookAtTarget = true;
        GetRandomPositonOutsidePlayerFOV();
        destinationReached = false;
    }
    // Arrival is judged against the agent's own destination, which reaches it through AIControl.
    // The result is used by the next call, which then picks a new point.
    if (agent != nullptr &&
        Vector3::Distance(transform()->position(), agent->destination()) < agent->stoppingDistance)
        destinationReached = true;
}

// Tries up to ten random points within 20 m, snapped to the mesh, and takes the first one hidden
// from the target. If all ten fail, desiredPosition stays as it was. Without a target nothing
// counts as visible, so the first point on the mesh is taken.
void NPC::GetRandomPositonOutsidePlayerFOV() {
    auto* probe = visibilityCheckObject != nullptr
                      ? visibilityCheckObject->GetComponent<engine::SphereCollider>()
                      : nullptr;
    for (int attempt = 1; attempt <= 10; ++attempt) {
        const Vector3 point = transform()->position() + Random::insideUnitSphere() * 20.0f;
        engine::NavHit hit;
        if (!engine::NavMesh::SamplePosition(point, hit, 20, 1)) continue;
        if (probe != nullptr) {
            probe->SetEnabled(true);
            // Raised by 1 m so that the test looks at body height instead of at the ground.
            visibilityCheckObject->transform()->SetPosition(hit.position + Vector3::up);
        }
        if (CheckTargetTransformVisibility()) {
            if (debug) engine::Log::Info("No safe position found : Attempt " + std::to_string(attempt));
            continue;
        }
        desiredPosition = hit.position;
        if (debug)
            engine::Log::Info("Founded position is safe. Updating desiredPosition to it : Attempt " +
                              std::to_string(attempt));
        break;
    }
    // Every way out of the loop ends here, so the probe is never left on to catch later rays.
    if (probe != nullptr) probe->SetEnabled(false);
}

bool NPC::CheckTargetTransformVisibility() const {
    engine::Transform* target = curretTarget.get();
    if (target == nullptr || visibilityCheckObject == nullptr) return false;
    const Vector3 from = target->position();
    const engine::RayHit hit = engine::Physics3D::Raycast(
        from, visibilityCheckObject->transform()->position() - from, engine::math::Infinity,
        engine::Physics3D::kDefaultRayLayers, engine::TriggerQuery::Skip);
    // Visible when the ray meets nothing or meets the probe itself. The probe is recognised by
    // name, which is built from the soldier's own name.
    return !hit || hit.collider->sceneObject()->name == visibilityCheckObject->name;
}

void NPC::PatrolBehavior() {
    engine::NavAgent* agent = navMeshAgent.get();
    if (agent == nullptr || patrolPoints.empty()) return;
    agent->speed = patrolSpeed;
    agent->stoppingDistance = 1;
    // Guards the lookup when the list has shrunk or the index was set out of range.
    if (wayPointIndex < 0 || wayPointIndex >= static_cast<int>(patrolPoints.size())) wayPointIndex = 0;
    engine::Transform* point = patrolPoints[static_cast<std::size_t>(wayPointIndex)].get();
    if (point == nullptr) return;
    desiredPosition = point->position();
    // Arrived at this point, not at the last one: the agent's figures lag a new destination by a step.
    const bool headingHere = Vector3::Distance(Flat(agent->destination()), Flat(point->position())) <
                             agent->stoppingDistance + 0.5f;
    if (headingHere && !agent->pathPending() && agent->remainingDistance() <= agent->stoppingDistance)
        wayPointIndex = (wayPointIndex + 1) % static_cast<int>(patrolPoints.size());
}

void NPC::WanderingBehavior() {
    engine::NavAgent* agent = navMeshAgent.get();
    if (agent == nullptr) return;
    agent->stoppingDistance = 1;
    agent->speed = wanderingSpeed;
    // Both conditions must hold: the last point is reached and the pause is over. The pause runs
    // from the moment a point was chosen, so a long walk uses it up.
    if (agent->isOnMesh() && agent->remainingDistance() <= agent->stoppingDistance &&
        Time::time() > wanderingTimer) {
        desiredPosition = GetRandomPosition();
        wanderingTimer = Time::time() + static_cast<float>(Random::Range(5, 10));
    }
}

Vector3 NPC::GetRandomPosition() const {
    const Vector3 point = transform()->position() + Random::insideUnitSphere() * radiusToTakeRandomPosition;
    engine::NavHit hit;
    if (engine::NavMesh::SamplePosition(point, hit, radiusToTakeRandomPosition, 1)) return hit.position;
    return transform()->forward();
}

void NPC::FollowToTargetBehavior() {
    engine::NavAgent* agent = navMeshAgent.get();
    engine::Transform* followed = targetToFollow.get();
    if (agent == nullptr || followed == nullptr) return;
    if (followed->sceneObject()->name == "Player") {
        const InputManager* input = inputManager.get();
        const float wanted = input != nullptr && input->IsRunning() ? followSpeed * 2 : followSpeed;
        // Easing avoids a jump in pace when the player starts or stops running. With followSpeed
        // at 2 and the player running, a 0.1 s frame takes the speed from 2 to 2.6.
        agent->speed = engine::math::Lerp(agent->speed, wanted, 3 * Time::deltaTime());
    } else {
        agent->speed = followSpeed;
    }
    agent->stoppingDistance = 1.5f;
    desiredPosition = followed->position();
}

void NPC::Fire() {
    Shout();
    if (ammo <= 0 || isReloading) {
        Reload();
        isReloading = true;
    } else if (Time::time() > nextFire) {
        if (fireMode == 1) Shot();
        // Bursts are queued: mode 3 fires at 0.1, 0.2 and 0.3 s, while mode 1 fires at once.
        for (int shot = 1; fireMode >= 2 && fireMode <= 3 && shot <= fireMode; ++shot)
            CallLater("Shot", 0.1f * static_cast<float>(shot));
        // The whole burst is paid for up front, so ammo can drop below zero: 1 round in mode 3
        // leaves -2. The check above therefore tests for zero or less.
        if (fireMode >= 1 && fireMode <= 3) ammo -= static_cast<float>(fireMode);
        nextFire = Time::time() + fireRate;
    }
    if (useRandomRateAndMode) {
        fireMode = Random::Range(1, 3);
        fireRate = Random::Range(0.5f, 1.0f);
    }
}

// Only starts the reload; AddAmmo refills the weapon 3 s later and clears the flag that holds back
// fire.
void NPC::Reload() {
    if (animator != nullptr) animator->Play("Reload", 1);
    CallLater("AddAmmo", 3);
}

void NPC::AddAmmo() {
    isReloading = false;
    ammo = 30;
}

void NPC::HideFlash() {
    if (fireFX != nullptr) fireFX->SetActive(false);
}

void NPC::Shot() {
    if (source != nullptr && fireSFX) source->PlayOneShot(fireSFX);
    if (animator != nullptr) animator->Play("Shot", 1, 0);
    if (fireFX != nullptr) {
        fireFX->SetActive(true);
        // An earlier shot's pending hide would cut this flash short.
        CancelCalls("HideFlash");
        CallLater("HideFlash", kFlashTime);
    }
    // Sound, animation and flash have already played, so a soldier without a muzzle point still
    // seems to shoot but hits nothing.
    if (shootPoint == nullptr) return;
    const float s = shootingAccuracySpread;
    // The spread is added to each axis of a unit vector: a spread of 0.1 shifts the direction by
    // at most about 0.17.
    Vector3 direction = shootPoint->forward();
    direction.x += Random::Range(-s, s);
    direction.y += Random::Range(-s, s);
    direction.z += Random::Range(-s, s);
    const engine::RayHit hit = engine::Physics3D::Raycast(
        shootPoint->position(), direction, engine::math::Infinity, shotLayerMask, engine::TriggerQuery::Skip);
    if (hit) ApplyHit(hit);
}

void NPC::ApplyHit(const engine::RayHit& hit) {
    // The player is recognised by the tag on the struck collider, and takes between half and full
    // damage.
    if (hit.collider->sceneObject()->CompareTag("MainCamera")) {
        if (PlayerStats* stats = playerHealth.get()) stats->ApplyDamage(Random::Range(damage / 2, damage));
    }
    if (!ricochetSFX.empty())
        engine::AudioSource::PlayClipAtPoint(
            ricochetSFX[static_cast<std::size_t>(Random::Range(0, static_cast<int>(ricochetSFX.size())))],
            hit.point);
    engine::Transform* target = curretTarget.get();
    NPC* near = target != nullptr ? target->sceneObject()->GetComponent<NPC>() : nullptr;
    // Within 8 m a target that is a soldier takes the damage whatever the ray struck; further off,
    // only the soldier actually struck does.
    if (target != nullptr && Vector3::Distance(transform()->position(), target->position()) < 8) {
        if (near != nullptr) near->GetHit(damage, transform());
    } else if (NPC* struck = SoldierOf(hit.collider)) {
        struck->GetHit(damage, transform());
    }
}

void NPC::GetHit(int amount, engine::Transform* damageSender) {
    if (dead_) return;
    const NPC* sender = damageSender != nullptr ? damageSender->sceneObject()->GetComponent<NPC>() : nullptr;
    // Damage from no sender, from something that is not a soldier, or from the same side is put
    // down to the player, who becomes a potential target. Only a soldier of another side reaches
    // the other branch.
    if (sender == nullptr || sender->myFraction == myFraction) {
        if (NPCVision* v = vision.get()) {
            v->playerDetected = true;
            v->AddPotentialTarget(v->playerCollider.get());
        }
        lookAtTarget = true;
        if (damageSender != nullptr) lookPosition = damageSender->position();
    } else {
        lookAtTarget = true;
        // damageSender cannot be null here, because sender was found through it. A soldier already
        // engaged keeps looking at its own target.
        if (curretTarget == nullptr) lookPosition = damageSender->position();
    }
    // Cover that failed to protect is given up, which frees the next TargetMachine pass to search
    // again.
    if (cover != nullptr) {
        StandUp();
        ReleaseCover();
    }
    // Health may fall below zero here; Death is left to OnFrame, so several hits in one frame
    // still lead to one death.
    health -= amount;
    if (source != nullptr && !painSFX.empty())
        source->PlayOneShot(
            painSFX[static_cast<std::size_t>(Random::Range(0, static_cast<int>(painSFX.size())))]);
    Shout();
}

void NPC::ListenToPlayerShot() {
    NPCVision* v = vision.get();
    if (v == nullptr) return;
    // A player already known is not added again, so repeated shots change nothing.
    if (!v->HasPotentialTarget(v->playerCollider.get())) {
        v->AddPotentialTarget(v->playerCollider.get());
        v->playerDetected = true;
    }
}

// Shares the current target with friends nearby. Those already fighting are skipped, so a shout
// never pulls a soldier off its own target.
void NPC::Shout() {
    engine::Transform* target = curretTarget.get();
    if (target == nullptr) return;
    NPCVision* own = vision.get();
    engine::Collider* player = PlayerCollider();
    for (const engine::Ref<NPC>& entry : friendsList) {
        NPC* mate = entry.get();
        if (mate == nullptr || mate->dead_ || mate->health <= 0 || mate->curretTarget != nullptr) continue;
        NPCVision* theirs = mate->vision.get();
        if (theirs != nullptr) {
            if (own != nullptr && own->HasPotentialTarget(player) && !theirs->HasPotentialTarget(player))
                theirs->AddPotentialTarget(player);
            theirs->playerDetected = true;
        }
        mate->lookAtTarget = true;
        mate->curretTarget = target;
        mate->lookPosition = target->position();
    }
}

// Rebuilds the list from scratch every half second, so friends who died or moved away drop out.
// Soldiers are found through their hit zones, and one body can have several, hence the check for
// duplicates.
void NPC::GetFriendsAround() {
    friendsList.clear();
    for (engine::Collider* c : engine::Physics3D::OverlapSphere(transform()->position(), 50)) {
        auto* zone = c->sceneObject()->GetComponent<PlayerHitTarget>();
        NPC* mate = zone != nullptr ? zone->npc.get() : nullptr;
        if (mate == nullptr || mate == this || mate->myFraction != myFraction) continue;
        if (std::none_of(friendsList.begin(), friendsList.end(),
                         [mate](const engine::Ref<NPC>& n) { return n.get() == mate; }))
            friendsList.emplace_back(mate);
    }
}

// The order matters: calls and controllers stop first, then the weapon is detached, and only then
// is the body changed.
void NPC::Death() {
    dead_ = true;
    CoverList::RemoveActive(this);
    // Shots still queued from a burst would otherwise go off after death.
    CancelCalls();
    ReleaseCover();
    SceneObject* self = sceneObject();
    // A running animator would keep posing the bones against the ragdoll.
    if (animator != nullptr) animator->SetEnabled(false);
    if (auto* hand = self->GetComponent<IK>()) hand->SetEnabled(false);
    if (aimIK != nullptr) aimIK->SetEnabled(false);
    if (AIControl* control = aiControl.get()) control->SetEnabled(false);
    if (engine::NavAgent* agent = navMeshAgent.get()) agent->SetEnabled(false);

    // The weapon leaves the hand first, so it stays an item to pick up rather than part of the body.
    if (MGInventory::Item* weapon = dropWeaponItem.get()) {
        weapon->transform()->SetParent(nullptr);
        if (auto* c = weapon->sceneObject()->GetComponent<engine::Collider>()) {
            c->SetEnabled(true);
            // It lies in the hand: it must not burst out of the arm it overlaps.
            for (auto* part : self->GetComponentsInChildren<engine::Collider>(true))
                engine::Physics3D::IgnoreCollision(c, part);
        }
        if (auto* body = weapon->sceneObject()->GetComponent<engine::Body3D>()) Fall(body);
    }
    // The weapon has already left the hierarchy, so it keeps its own layer and tag while the
    // body's parts become "Flesh".
    for (auto* c : self->GetComponentsInChildren<engine::Collider>(true)) {
        c->SetEnabled(true);
        c->sceneObject()->layer = 0;
        c->sceneObject()->tag = "Flesh";
    }
    // The root's own body holds only the soldier's sensing capsule.
    BecomeRagdoll();
    // Set after the loop, which would reset the root's layer to 0 if the root has a collider. A
    // project without a "Dead" layer yields a negative index, and the layer is left alone.
    if (const int deadLayer = engine::LayerMask::NameToLayer("Dead"); deadLayer >= 0) self->layer = deadLayer;
    // Disabling the component keeps OnFrame from calling Death again.
    SetEnabled(false);
}

// Called by AIControl with the agent's velocity. The agent already moves the body, so this only
// turns that velocity into animator values.
void NPC::Move(Vector3 move, bool /*crouch*/, bool /*jump*/) {
    if (animator == nullptr) return;
    animator->SetBool("LookAtTarget", lookAtTarget);
    const Vector3 local = GroundedLocalMove(move);
    m_TurnAmount = 0;
    ApplyExtraTurnRotation();
    const float dt = Time::deltaTime();
    // Forward is smoothed twice, by this blend and by the damping in SetFloat, so starts and stops
    // ease more gently than turns.
    const float forward = engine::math::Lerp(animator->GetFloat("Forward"), m_ForwardAmount, 3 * dt);
    animator->SetFloat("Forward", forward, 0.1f, dt);
    animator->SetFloat("Turn", m_TurnAmount, 0.1f, dt);
    animator->SetFloat("Horizontal", local.x, 0.1f, dt);
    UpdateGroundAnimator(animator);
}

}  // namespace MossgateFPS
