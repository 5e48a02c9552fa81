#pragma once
// The player's weapons: which one is in the hands, hiding it and showing one again.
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
    std::string TypeName() const override { return "WeaponManager"; }
};

}  // namespace MossgateFPS
