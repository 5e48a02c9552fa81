#pragma once
// A diamond on a pillar: the hero walking through it collects it.
#include "engine/core/Engine.h"

namespace Polewalker {

class Diamond : public engine::Component {
  public:
    void OnOverlapBegin2D(engine::Collider2D* other) override;

    std::string TypeName() const override { return "Diamond"; }
};

}  // namespace Polewalker
