#pragma once
// Registers the player rig it sits on as the one player; a second rig removes itself.
#include "engine/core/Component.h"

namespace MossgateFPS {

class RegisterPlayerInstance : public engine::Component {
  public:
    void OnStart() override;
    std::string TypeName() const override { return "RegisterPlayerInstance"; }
};

}  // namespace MossgateFPS
