/*
 * Runs a countdown that starts when actionTimer is given a length in seconds. Until it drops below
 * zero, each frame shows the panel, hides the weapon, blocks movement and closes the inventory.
 * After that the panel goes away and movement is allowed again.
 */
#include "kits/shooter/player/ActionWait.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "kits/shooter/inventory/InventoryManager.h"
#include "kits/shooter/player/FPSController.h"
#include "kits/shooter/weapons/WeaponManager.h"

namespace MossgateFPS {

void ActionWait::OnCreate() {
    audioSource = GetComponent<engine::AudioSource>();
}

void ActionWait::OnStart() {
    weaponManager = engine::FindFirst<WeaponManager>(true);
}

void ActionWait::OnFrame() {
    actionTimer -= engine::Time::deltaTime();
    if (actionTimer >= 0) {
        if (ActionPanelUI && !ActionPanelUI->activeSelf()) ActionPanelUI->SetActive(true);
        // At exactly zero the hold still applies, but the label is left alone because it would
        // read 1.
        if (actionTimer > 0) {
            // Truncating and adding one rounds up: 2.4 seconds left shows 3, and 0.4 shows 1.
            const std::string label = actionText + " :" + std::to_string(static_cast<int>(actionTimer) + 1);
            if (ActionTextUI) ActionTextUI->text = label;
            engine::Log::Info(label);
        }
        if (weaponManager) weaponManager->HideWeapon();
        FPSController::canMove = false;
        InventoryManager::showInventory = false;
        return;
    }
    if (ActionPanelUI && ActionPanelUI->activeSelf()) ActionPanelUI->SetActive(false);
    if (!FPSController::canMove) FPSController::canMove = true;
}

}  // namespace MossgateFPS
