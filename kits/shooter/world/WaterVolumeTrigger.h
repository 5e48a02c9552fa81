#pragma once
// A body of water: the player entering it swims (the weapon put away until it climbs out) and the
// camera entering it sees the underwater look.
#include "engine/core/Component.h"

namespace MossgateFPS {

class Weapon;
class WaterVolumePostProcessing;
class WeaponManager;

class WaterVolumeTrigger : public engine::Component {
  public:
    WaterVolumePostProcessing* waterPostProcessing = nullptr;
    WeaponManager* weaponManager = nullptr;

    void OnStart() override;
    void OnOverlapBegin(engine::Collider* other) override;
    void OnOverlapEnd(engine::Collider* other) override;
    std::string TypeName() const override { return "WaterVolumeTrigger"; }

  private:
    // The weapon in the hands when the player went in, shown again on the way out.
    Weapon* putAway_ = nullptr;
};

}  // namespace MossgateFPS
