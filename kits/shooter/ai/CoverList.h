#pragma once
// The scene's registry of living soldiers and of its cover points: the nearest free cover hidden
// from an enemy, and the alert of a shot the soldiers nearby hear.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"

namespace MossgateFPS {

class Cover;
class NPC;

class CoverList : public engine::Component {
  public:
    std::vector<engine::Ref<Cover>> covers;
    int maxCoverFindRange = 10;
    static std::vector<engine::Ref<NPC>> sceneActiveNPC;
    float timer = 0;
    float npcListRefreshTimer = 0.2f;

    // The nearest free cover more than 5 m from the enemy that something hides from the enemy's
    // position; none when no cover qualifies.
    Cover* FindClosestCover(const engine::Vector3& myPos, const engine::Vector3& enemyPos) const;
    void NotifyNPCAboutShot(const engine::Vector3& playerPosition,
                            float weaponShotNPCDetectionDistance) const;

    static void AddActive(NPC* npc);
    static void RemoveActive(const NPC* npc);
    static bool IsActive(const NPC* npc);

    void OnCreate() override;
    void OnStart() override;
    std::string TypeName() const override { return "CoverList"; }
};

}  // namespace MossgateFPS
