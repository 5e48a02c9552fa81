/*
 * Reacts to two tagged colliders separately: "Player" switches the swimming state and the weapon,
 * "MainCamera" switches the look, so the view changes when the camera itself crosses the surface.
 */
#include "kits/shooter/world/WaterVolumeTrigger.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics3d/Collider.h"
#include "kits/shooter/player/FPSController.h"
#include "kits/shooter/weapons/WeaponManager.h"
#include "kits/shooter/world/WaterVolumePostProcessing.h"

namespace MossgateFPS {

void WaterVolumeTrigger::OnStart() {
    waterPostProcessing = GetComponent<WaterVolumePostProcessing>();
    weaponManager = engine::FindFirst<WeaponManager>(true);
}

void WaterVolumeTrigger::OnOverlapBegin(engine::Collider* other) {
    engine::SceneObject* object = other->sceneObject();
    if (object->CompareTag("Player")) {
        engine::Log::Info("Player enter water volume");
        FPSController::isSwimming = true;
        // The top of the box, taking its origin as the centre and its height as one unit before
        // scaling: y 2 with scale 4 gives 4.
        FPSController::highestTriggerEdge = transform()->position().y + transform()->localScale().y * 0.5f;
        if (weaponManager) {
            // Remembered before HideWeapon is called, while the active weapon is still known.
            putAway_ = weaponManager->activeWeapon;
            weaponManager->HideWeapon();
        }
    }
    if (object->CompareTag("MainCamera") && waterPostProcessing)
        waterPostProcessing->Use(waterPostProcessing->water);
}

void WaterVolumeTrigger::OnOverlapEnd(engine::Collider* other) {
    engine::SceneObject* object = other->sceneObject();
    if (object->CompareTag("Player")) {
        // Empty hands on the way in leave this null, so nothing is drawn on the way out.
        if (weaponManager && putAway_) {
            weaponManager->weaponToUnhide = putAway_;
            weaponManager->UnhideWeapon();
        }
        putAway_ = nullptr;
        engine::Log::Info("Player exit water volume");
        FPSController::isSwimming = false;
        // Far below the scene, so no height counts as under the surface.
        FPSController::highestTriggerEdge = -9999;
    }
    if (object->CompareTag("MainCamera") && waterPostProcessing)
        waterPostProcessing->Use(waterPostProcessing->standard);
}

}  // namespace MossgateFPS
