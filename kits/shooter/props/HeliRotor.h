#pragma once
// A helicopter's rotor: turns about its own vertical axis at `speed` degrees a second.
#include "engine/core/Component.h"

namespace MossgateFPS {

class HeliRotor : public engine::Component {
  public:
    float speed = 360;

    void OnFrame() override;
    std::string TypeName() const override { return "HeliRotor"; }
};

}  // namespace MossgateFPS
