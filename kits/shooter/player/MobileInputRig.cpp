/*
 * Passes touch button calls on to the active weapon. SetFire only stores a flag; OnFrame then
 * calls Fire on each frame while it is set, and Fire asks MayFire anew every time.
 */
#include "kits/shooter/player/MobileInputRig.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "kits/shooter/inventory/InventoryManager.h"
#include "kits/shooter/player/FPSController.h"
#include "kits/shooter/player/PlayerStats.h"
#include "kits/shooter/weapons/Weapon.h"
#include "kits/shooter/weapons/WeaponManager.h"

namespace MossgateFPS::MobileInput {

void MobileInputRig::OnStart() {
    manager = engine::FindFirst<WeaponManager>(true);
    if (manager) engine::Log::Info(manager->sceneObject()->name + "Hello");
}

bool MobileInputRig::MayFire() const {
    // The manager is tested before its weapon is read. A refusal leaves setFire as it was, so a
    // button held through a pause fires again once time runs.
    return manager && manager->activeWeapon && !PlayerStats::isPlayerDead && engine::Time::timeScale() > 0 &&
           !InventoryManager::showInventory && !FPSController::isSwimming;
}

void MobileInputRig::Fire() {
    if (MayFire()) manager->activeWeapon->Fire();
}

void MobileInputRig::SetFire(bool value) {
    setFire = value;
}

void MobileInputRig::OnFrame() {
    if (setFire) Fire();
}

void MobileInputRig::Aim() {
    if (manager && manager->activeWeapon) manager->activeWeapon->setAim = !manager->activeWeapon->setAim;
}

void MobileInputRig::Reload() {
    if (manager && manager->activeWeapon) manager->activeWeapon->ReloadBegin();
}

}  // namespace MossgateFPS::MobileInput
