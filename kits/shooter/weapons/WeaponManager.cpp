#include "kits/shooter/weapons/WeaponManager.h"

#include "engine/core/SceneObject.h"
#include "kits/shooter/weapons/Weapon.h"

namespace MossgateFPS {

void WeaponManager::HideWeapon() {
    if (!activeWeapon) return;
    activeWeapon->sceneObject()->SetActive(false);
    activeWeapon = nullptr;
}

void WeaponManager::UnhideWeapon() {
    if (!weaponToUnhide) return;
    activeWeapon = weaponToUnhide;
    activeWeapon->sceneObject()->SetActive(true);
    weaponToUnhide = nullptr;
}

void WeaponManager::EquipmentPanelDisableRemovedWeapon(const std::string& title) {
    if (!title.empty() && activeWeapon && activeWeapon->weaponName == title) HideWeapon();
}

void WeaponManager::HideWeaponOnDeath() {
    HideWeapon();
}

}  // namespace MossgateFPS
