#pragma once
// The player's weapons: which one is in the hands, hiding it and showing one again.
#include <string>

#include "engine/core/Component.h"

namespace MossgateFPS {

class Weapon;

class WeaponManager : public engine::Component {
  public:
    Weapon* activeWeapon = nullptr;
    Weapon* weaponToUnhide = nullptr;

    void HideWeapon();
    void UnhideWeapon();
    void HideWeaponOnDeath();
    // An equipment panel lost the item of this title: the weapon of that name goes away.
    void EquipmentPanelDisableRemovedWeapon(const std::string& title);
    std::string TypeName() const override { return "WeaponManager"; }
};

}  // namespace MossgateFPS
