#pragma once
// Gives the player rig its fixed name "GamePrefab" when it wakes, however it was made.
#include "engine/core/Component.h"

namespace MossgateFPS {

class NameFix : public engine::Component {
  public:
    void OnCreate() override;
    std::string TypeName() const override { return "NameFix"; }
};

}  // namespace MossgateFPS
