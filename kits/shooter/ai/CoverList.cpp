/*
 * Soldiers enter the static list when they start and leave it on death or destruction, while cover
 * points are gathered once at start. Cover searches test each point with a ray from the enemy, and
 * shot alerts go to the listed soldiers within range.
 */
#include "kits/shooter/ai/CoverList.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/Engine.h"
#include "engine/physics3d/Physics3D.h"
#include "kits/shooter/ai/Cover.h"
#include "kits/shooter/ai/NPC.h"

namespace MossgateFPS {

using engine::Vector3;

std::vector<engine::Ref<NPC>> CoverList::sceneActiveNPC;

namespace {

// The list is static and belongs to no single CoverList, so the engine is given a callback that
// empties it.
[[maybe_unused]] const bool registered =
    engine::Statics::Register(&CoverList::sceneActiveNPC, [] { CoverList::sceneActiveNPC.clear(); });

std::string NumberText(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

}  // namespace

void CoverList::OnCreate() {
    // This has to run before the soldiers' OnStart adds them, or they would be wiped out again.
    sceneActiveNPC.clear();
}

void CoverList::OnStart() {
    // Covers created after this point are not considered.
    for (Cover* cover : engine::FindAll<Cover>()) covers.emplace_back(cover);
}

void CoverList::AddActive(NPC* npc) {
    if (!IsActive(npc)) sceneActiveNPC.emplace_back(npc);
}

void CoverList::RemoveActive(const NPC* npc) {
    // References whose soldier no longer exists are dropped on the same pass.
    std::erase_if(sceneActiveNPC,
                  [npc](const engine::Ref<NPC>& n) { return n.get() == npc || n == nullptr; });
}

bool CoverList::IsActive(const NPC* npc) {
    return std::any_of(sceneActiveNPC.begin(), sceneActiveNPC.end(),
                       [npc](const engine::Ref<NPC>& n) { return n.get() == npc; });
}

Cover* CoverList::FindClosestCover(const Vector3& myPos, const Vector3& enemyPos) const {
    Cover* best = nullptr;
    // Also the limit of the search: a cover 1000 or more away is never chosen.
    float bestDistance = 1000;
    for (const engine::Ref<Cover>& entry : covers) {
        Cover* cover = entry.get();
        if (cover == nullptr) continue;
        const Vector3 at = cover->transform()->position();
        const float d = Vector3::Distance(myPos, at);
        const engine::RayHit hit =
            engine::Physics3D::Raycast(enemyPos, at - enemyPos, engine::math::Infinity,
                                       engine::Physics3D::kDefaultRayLayers, engine::TriggerQuery::Hit);
        // A ray that meets nothing proves no shelter, so the cover is passed over.
        if (!hit) continue;
        const std::string& own = cover->m_collider != nullptr ? cover->m_collider->sceneObject()->name
                                                              : cover->sceneObject()->name;
        // Blocker and cover are told apart by name, so an obstacle named like the cover does not
        // count as hiding it.
        if (hit.collider->sceneObject()->name != own && d < bestDistance &&
            Vector3::Distance(at, enemyPos) > 5 && !cover->occupied) {
            best = cover;
            bestDistance = d;
        }
    }
    return best;
}

void CoverList::NotifyNPCAboutShot(const Vector3& playerPosition,
                                   float weaponShotNPCDetectionDistance) const {
    // The loop runs over a copy, so a change to the registry during an alert cannot invalidate it.
    const std::vector<engine::Ref<NPC>> soldiers = sceneActiveNPC;
    for (const engine::Ref<NPC>& entry : soldiers) {
        NPC* npc = entry.get();
        if (npc == nullptr) continue;
        const float distance = Vector3::Distance(npc->transform()->position(), playerPosition);
        engine::Log::Info("Notify npc call: Distance is: " + NumberText(distance) +
                          ", and detection distance is: " + NumberText(weaponShotNPCDetectionDistance));
        if (distance < weaponShotNPCDetectionDistance) npc->ListenToPlayerShot();
    }
}

}  // namespace MossgateFPS
