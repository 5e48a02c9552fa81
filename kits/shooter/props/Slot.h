#pragma once
// A place that holds one weapon and the object dropped for it.
#include "engine/core/Component.h"

namespace engine {
class SceneObject;
}

namespace MossgateFPS {

class Weapon;

class Slot : public engine::Component {
  public:
    Weapon* storedWeapon = nullptr;
    engine::SceneObject* storedDropObject = nullptr;

    bool IsFree() const { return storedWeapon == nullptr; }
    std::string TypeName() const override { return "Slot"; }
};

}  // namespace MossgateFPS
