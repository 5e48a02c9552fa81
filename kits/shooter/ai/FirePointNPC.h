#pragma once
// Marks the muzzle of a soldier's weapon: its shots start here, along its forward direction.
#include "engine/core/Component.h"

namespace MossgateFPS {

class FirePointNPC : public engine::Component {
  public:
    std::string TypeName() const override { return "FirePointNPC"; }
};

}  // namespace MossgateFPS
