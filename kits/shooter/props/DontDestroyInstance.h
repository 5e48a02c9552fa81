#pragma once
// Keeps its object (the player rig) across scene loads.
#include "engine/core/Component.h"

namespace MossgateFPS {

class DontDestroyInstance : public engine::Component {
  public:
    void OnCreate() override;
    std::string TypeName() const override { return "DontDestroyInstance"; }
};

}  // namespace MossgateFPS
