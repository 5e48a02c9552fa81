/*
 * Turns the engines off when a collider tagged "Player" leaves the volume; other tags are ignored,
 * and nothing here turns the engines on again.
 */
#include "games/train/ControllingPP.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics3d/Collider.h"
#include "engine/services/Locomotive.h"
#include "games/train/ManagerTrain.h"

namespace Rumbleton {

void ControllingPP::OnOverlapEnd(engine::Collider* other) {
    if (!other || other->sceneObject()->tag != "Player") return;
    engine::Locomotive* train = ControllerTrain.get();
    if (!train) {
        engine::Log::Warning("ControllingPP: no locomotive to stop");
        return;
    }
    train->SetEnginesOn(false);
}

}  // namespace Rumbleton
