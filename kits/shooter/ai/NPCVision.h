#pragma once
// A character's senses: a scan of what stands within range at a fixed interval, sight rays to the
// enemy soldiers and the player inside the view angle, hearing of a walking player close by, and a
// detection timer that fills while the player is seen (faster when near and standing).
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"

namespace engine {
class Collider;
class SphereCollider;
class Transform;
}  // namespace engine

namespace MossgateFPS {

class FPSController;
class NPC;

class NPCVision : public engine::Component {
  public:
    float visibilityCheckInterval = 0.1f;
    float FOV = 100;
    float detectionRange = 30;
    engine::Ref<engine::Transform> player;
    engine::Ref<engine::Collider> playerCollider;
    engine::SphereCollider* rangeCollider = nullptr;
    int targetFraction = 0;
    std::vector<engine::Ref<engine::Collider>> objectsInRange;
    std::vector<engine::Ref<engine::Collider>> potentialTargets;
    std::vector<engine::Ref<engine::Collider>> visibleTargets;
    bool playerIsFriendly = false;
    engine::LayerMask layerMaskForVision = engine::LayerMask::kDefaultRayLayers;
    engine::LayerMask layerMaskForOverlap = engine::LayerMask::kAllLayers;
    float timer = 0;
    engine::Ref<NPC> npc;
    float detectionTimer = 0;
    float timeToDetect = 3;
    bool seePlayer = false;
    bool playerDetected = false;
    float hearDistance = 10;
    float detectionDistanceMultiplier = 0;

    // The nearest visible target under 100 m; the potential targets only when there is no visible
    // list at all (never with `visibleOnly`).
    engine::Collider* SelectBestTarget(bool visibleOnly) const;
    // A shot the player fired within 80 m reveals him.
    void TriggerPlayerShotVisibility();
    // One scan of what is in range (the frame step runs it every `visibilityCheckInterval`).
    void Scan();

    bool HasPotentialTarget(const engine::Collider* collider) const;
    void AddPotentialTarget(engine::Collider* collider);

    void OnStart() override;
    void OnFrame() override;
    std::string TypeName() const override { return "NPCVision"; }

  private:
    bool InView(const engine::Vector3& direction) const;
    // What a sight ray toward `direction` meets first: the collider looked for, or the first solid one.
    engine::Collider* SightRay(const engine::Vector3& direction, const engine::Collider* wanted) const;
    void LookAtSoldier(engine::Collider* c);
    void LookAtPlayer(engine::Collider* c);

    engine::Ref<FPSController> controller_;
};

// Removes every entry that is `collider` from `list`.
void RemoveCollider(std::vector<engine::Ref<engine::Collider>>& list, const engine::Collider* collider);
bool ContainsCollider(const std::vector<engine::Ref<engine::Collider>>& list,
                      const engine::Collider* collider);

}  // namespace MossgateFPS
