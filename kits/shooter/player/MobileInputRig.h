#pragma once
// The touch buttons of the weapon: fire (once, or held for automatic fire), aim and reload. They
// act only with a weapon in the hands and never while the player is dead, the game paused, the
// inventory open or the player swimming.
#include "engine/core/Component.h"

namespace MossgateFPS {
class WeaponManager;
}

namespace MossgateFPS::MobileInput {

class MobileInputRig : public engine::Component {
  public:
    WeaponManager* manager = nullptr;
    bool setFire = false;

    void Fire();
    void SetFire(bool value);
    void Aim();
    void Reload();

    void OnStart() override;
    void OnFrame() override;
    std::string TypeName() const override { return "MobileInputRig"; }

  private:
    bool MayFire() const;
};

}  // namespace MossgateFPS::MobileInput
