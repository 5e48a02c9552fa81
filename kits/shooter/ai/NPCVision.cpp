/*
 * Decides whom a character can see, hear and aim at. Each frame hears the player and moves the
 * detection timer, then runs Scan when the interval has passed. Scan rebuilds the lists from
 * nothing and sets seePlayer, which drives the timer until the next scan. A player in view is
 * listed as a target only once the timer is full or playerDetected is set, and SelectBestTarget
 * then picks from visibleTargets.
 */
#include "kits/shooter/ai/NPCVision.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics3d/Physics3D.h"
#include "kits/shooter/ai/NPC.h"
#include "kits/shooter/ai/VisionUI.h"
#include "kits/shooter/player/FPSController.h"
#include "kits/shooter/player/PlayerStats.h"

namespace MossgateFPS {

using engine::Collider;
using engine::Physics3D;
using engine::Vector3;

namespace {

// A closer player would make the timer's factor infinite (and the timer NaN).
constexpr float kNearest = 0.0001f;

}  // namespace

// Hearing can append the same collider frame after frame between scans, so every match has to go,
// not just the first.
void RemoveCollider(std::vector<engine::Ref<Collider>>& list, const Collider* collider) {
    std::erase_if(list, [collider](const engine::Ref<Collider>& c) { return c.get() == collider; });
}

bool ContainsCollider(const std::vector<engine::Ref<Collider>>& list, const Collider* collider) {
    return std::any_of(list.begin(), list.end(),
                       [collider](const engine::Ref<Collider>& c) { return c.get() == collider; });
}

// The player's place comes from the object named "Player", but the collider to be seen comes from
// the main camera. Without a player, OnFrame skips hearing and the timer and still scans.
void NPCVision::OnStart() {
    if (engine::SceneObject* p = engine::SceneObject::Find("Player")) {
        player = p->transform();
        controller_ = p->GetComponent<FPSController>();
    }
    if (engine::SceneObject* camera = engine::SceneObject::FindWithTag("MainCamera"))
        playerCollider = camera->GetComponent<Collider>();
    npc = sceneObject()->GetComponentInParent<NPC>();
}

bool NPCVision::HasPotentialTarget(const Collider* collider) const {
    return ContainsCollider(potentialTargets, collider);
}

void NPCVision::AddPotentialTarget(Collider* collider) {
    if (collider != nullptr && !HasPotentialTarget(collider)) potentialTargets.emplace_back(collider);
}

void NPCVision::OnFrame() {
    const float dt = engine::Time::deltaTime();
    if (engine::Transform* p = player.get()) {
        const float distance = std::max(Vector3::Distance(transform()->position(), p->position()), kNearest);
        // 1 at 20 m and 4 at 5 m, so a near player fills the timer faster.
        detectionDistanceMultiplier = 20.0f / distance;

        // A friendly player is never heard: friends would shoot whom they follow.
        FPSController* moving = controller_.get();
        if (!playerIsFriendly && distance < hearDistance && moving != nullptr && moving->CheckMovement() &&
            !FPSController::crouch) {
            // The camera's collider: the one sight finds and shots must hit to hurt the player.
            if (Collider* heard = playerCollider.get()) {
                // These entries last only until the next Scan clears the lists, but playerDetected
                // stays set, so a later scan that sees him lists him without waiting for the
                // timer.
                visibleTargets.emplace_back(heard);
                potentialTargets.emplace_back(heard);
                playerDetected = true;
            }
        }

        if (seePlayer) {
            // With timeToDetect at 3, a standing player 20 m away is noticed after about 1.5 s and
            // a crouching one after about 3 s.
            detectionTimer += detectionDistanceMultiplier * (FPSController::crouch ? dt : 2 * dt);
            if (detectionTimer > timeToDetect + 0.1f) detectionTimer = timeToDetect;
        } else if (detectionTimer > 0 && !playerDetected) {
            detectionTimer -= 2 * dt;
        }
        // Only ever raised here, so with several characters watching, the highest timer is the one
        // shown; VisionUI lowers it.
        if (detectionTimer > VisionUI::visionAmount && !playerDetected)
            VisionUI::visionAmount = detectionTimer;
    }

    if (engine::Time::time() > timer + visibilityCheckInterval) {
        Scan();
        timer = engine::Time::time();
    }
    // Checked each frame, so a player who dies between scans leaves the potential targets without
    // waiting for the next one.
    if (PlayerStats::isPlayerDead) RemoveCollider(potentialTargets, playerCollider.get());
}

// Half the angle lies on each side of forward, up and down included: with FOV 100, 49 degrees off
// passes and 50 does not.
bool NPCVision::InView(const Vector3& direction) const {
    return Vector3::Angle(direction, transform()->forward()) < FOV / 2;
}

// Returning the first match relies on the hits coming nearest first. Null means that nothing
// fitting was met within detectionRange.
Collider* NPCVision::SightRay(const Vector3& direction, const Collider* wanted) const {
    // Triggers are looked through, except the one looked for (a soldier's own capsule is one).
    for (const engine::RayHit& hit : Physics3D::RaycastAll(transform()->position(), direction, detectionRange,
                                                           layerMaskForVision, engine::TriggerQuery::Hit))
        if (hit.collider == wanted || !hit.collider->isTrigger()) return hit.collider;
    return nullptr;
}

void NPCVision::LookAtSoldier(Collider* c) {
    // Looked up on the collider's own object, so a collider without an NPC beside it is dropped
    // here.
    const NPC* other = c->sceneObject()->GetComponent<NPC>();
    if (other == nullptr || other->myFraction != targetFraction) {
        RemoveCollider(visibleTargets, c);
        return;
    }
    // Aimed one unit above the object's position rather than at its base.
    const Vector3 direction = c->transform()->position() + Vector3::up - transform()->position();
    if (!InView(direction)) return;
    Collider* seen = SightRay(direction, c);
    if (seen == c) {
        if (!ContainsCollider(visibleTargets, c)) visibleTargets.emplace_back(c);
        potentialTargets.emplace_back(c);
    } else if (seen != nullptr) {
        RemoveCollider(visibleTargets, c);
    }
}

// Seeing and targeting are separate steps: seePlayer is set at once so that the timer can fill,
// while the lists wait for detection.
void NPCVision::LookAtPlayer(Collider* c) {
    const Vector3 direction = c->transform()->position() - transform()->position();
    if (!InView(direction)) {
        seePlayer = false;
        return;
    }
    Collider* seen = SightRay(direction, c);
    if (seen == c) {
        seePlayer = true;
        // At or above: the timer is set back to exactly timeToDetect when it overshoots, and a scan
        // that always met it there would never detect a player in plain view.
        if (!ContainsCollider(visibleTargets, c) && (detectionTimer >= timeToDetect || playerDetected) &&
            !PlayerStats::isPlayerDead) {
            playerDetected = true;
            visibleTargets.emplace_back(c);
            potentialTargets.emplace_back(c);
        }
    } else {
        seePlayer = false;
        if (seen != nullptr) RemoveCollider(visibleTargets, c);
    }
}

void NPCVision::Scan() {
    objectsInRange.clear();
    potentialTargets.clear();
    visibleTargets.clear();
    for (Collider* c : Physics3D::OverlapSphere(transform()->position(), detectionRange, layerMaskForOverlap,
                                                engine::TriggerQuery::Hit))
        objectsInRange.emplace_back(c);
    const int dead = engine::LayerMask::NameToLayer("Dead");
    for (const engine::Ref<Collider>& entry : objectsInRange) {
        Collider* c = entry.get();
        if (c == nullptr) continue;
        if (!c->sceneObject()->CompareTag("MainCamera") || playerIsFriendly)
            LookAtSoldier(c);
        else
            LookAtPlayer(c);
        // Comes after the looks because they may just have added this collider; on the "Dead"
        // layer it must not stay a target.
        if (c->sceneObject()->layer == dead) {
            RemoveCollider(visibleTargets, c);
            RemoveCollider(potentialTargets, c);
        }
    }
}

Collider* NPCVision::SelectBestTarget(bool /*visibleOnly*/) const {
    // The visible list always exists here, so the potential targets are never the fallback.
    Collider* best = nullptr;
    // Starting at the limit means that a target 100 or more away is never picked and the result is
    // null when no other is nearer. On a tie the earlier entry wins.
    float bestDistance = 100;
    for (const engine::Ref<Collider>& entry : visibleTargets) {
        Collider* c = entry.get();
        if (c == nullptr) break;
        const float d = Vector3::Distance(transform()->position(), c->transform()->position());
        if (d < bestDistance) {
            bestDistance = d;
            best = c;
        }
    }
    return best;
}

// View angle and walls don't count here, and 80 reaches well past the default detectionRange of
// 30.
void NPCVision::TriggerPlayerShotVisibility() {
    engine::Transform* p = player.get();
    Collider* c = playerCollider.get();
    if (p == nullptr || c == nullptr) return;
    if (Vector3::Distance(transform()->position(), p->position()) < 80) {
        visibleTargets.emplace_back(c);
        potentialTargets.emplace_back(c);
        playerDetected = true;
    }
}

}  // namespace MossgateFPS
