#pragma once
// Marks an ejected shell casing; the casing's animation calls it and nothing happens.
#include "engine/core/Component.h"

namespace MossgateFPS {

class Shell : public engine::Component {
  public:
    void ChangeLayer() {}
    std::string TypeName() const override { return "Shell"; }
};

}  // namespace MossgateFPS
