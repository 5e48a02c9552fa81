#pragma once
// A weapon the player holds: its fire and reload steps as the player's controls reach them.
#include <string>

#include "engine/core/Component.h"

namespace MossgateFPS {

class Weapon : public engine::Component {
  public:
    std::string weaponName;
    bool reloading = false;
    bool setAim = false;

    // One shot of the fire step: the crosshair spreads.
    void Fire();
    void ReloadBegin();
    std::string TypeName() const override { return "Weapon"; }
};

}  // namespace MossgateFPS
