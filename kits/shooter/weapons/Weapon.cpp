#include "kits/shooter/weapons/Weapon.h"

#include "kits/shooter/player/ReticleAnimation.h"

namespace MossgateFPS {

void Weapon::Fire() {
    ReticleAnimation::shot = true;
}

void Weapon::ReloadBegin() {
    reloading = true;
}

}  // namespace MossgateFPS
