/*
 * Drives the spider's chase, its distance label and its bite. Each frame steers the agent to the
 * player, each physics step updates the label, and a trigger overlap takes health. The player is
 * found by tag on every pass, so a missing player just skips that pass.
 */
#include "games/train/SpiderController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics3d/Collider.h"
#include "engine/ui/Text.h"
#include "kits/shooter/player/PlayerStats.h"

namespace Rumbleton {

using namespace engine;

void SpiderController::OnStart() {
    ThiAgent = GetComponent<NavAgent>();
    ValeurX = ValeurY = ValeurZ = kLabelScale;
    if (!ThiAgent) Log::Warning("SpiderController: no navigation agent on " + sceneObject()->name);
}

void SpiderController::OnFrame() {
    SceneObject* player = SceneObject::FindWithTag("Player");
    NavAgent* agent = ThiAgent.get();
    if (!player || !agent) return;
    agent->SetDestination(player->transform()->position());
}

void SpiderController::OnPhysicsStep() {
    SceneObject* player = SceneObject::FindWithTag("Player");
    if (!player) return;
    const Vector3 target = player->transform()->position();
    if (SceneObject* canvas = CCanvas.get()) {
        const Vector3 toward = target - canvas->transform()->position();
        // A zero-length direction has no rotation, so the label keeps its old facing.
        if (toward.sqrMagnitude() > 1e-8f) canvas->transform()->SetRotation(Quaternion::LookRotation(toward));
        canvas->transform()->SetLocalScale(Vector3(ValeurX, ValeurY, ValeurZ));
    }
    const float d = Vector3::Distance(transform()->position(), target);
    if (Text* label = CurrentDistance.get()) label->text = std::to_string(static_cast<int>(d)) + "M";
    // Below 1 unit the last scale stands, so the label never shrinks to nothing. At 50 units with
    // a 0.02 s step, the scale is 50 * 0.00408 * 0.02 * 1.5, about 0.0061.
    if (d >= 1.0f) {
        const float scale = d * kLabelScale * Time::fixedDeltaTime() * 1.5f;
        ValeurX = ValeurY = ValeurZ = scale;
    }
}

// The tag and the PlayerStats must both be on the object that owns the collider; parents are not
// searched.
void SpiderController::OnOverlapBegin(Collider* other) {
    if (!other || other->sceneObject()->tag != "Player") return;
    auto* stats = other->sceneObject()->GetComponent<MossgateFPS::PlayerStats>();
    if (!stats) {
        Log::Warning("SpiderController: the bitten collider has no PlayerStats; no bite");
        return;
    }
    stats->health -= kBite;
}

}  // namespace Rumbleton
