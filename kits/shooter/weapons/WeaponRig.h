#pragma once
// Arms a player rig: the grid inventory, the weapon manager on the weapon holder with every weapon
// of the kit (hidden until drawn), the weapon camera that draws them over the world, the hit
// effects and their pools, the ammunition and weapon labels, the scope overlay and, on touch builds,
// the fire, aim, reload and slot buttons.
#include "kits/shooter/player/PlayerRig.h"

namespace MGInventory {
class MGInventory;
}

namespace MossgateFPS {

class HitFXManager;
class WeaponManager;

struct WeaponRig {
    MGInventory::MGInventory* inventory = nullptr;
    WeaponManager* manager = nullptr;
    HitFXManager* hitFX = nullptr;
};

// Call inside a scene builder, after BuildPlayerRig.
WeaponRig BuildWeaponRig(const PlayerRig& rig, bool mobileInput);

}  // namespace MossgateFPS
