#pragma once
// What the look-at probe drives: a control cab whose engine and direction levers are looked at.
// Games derive their cab from it; the flags stay as they were while the probe sees nothing.
#include "engine/core/Component.h"

namespace MossgateFPS {

class CabProbeTarget : public engine::Component {
  public:
    bool TriggerEngine = false;
    bool TriggerDirection = false;
    std::string TypeName() const override { return "CabProbeTarget"; }
};

}  // namespace MossgateFPS
