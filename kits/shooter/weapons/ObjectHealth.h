#pragma once
// A destructible prop: below zero health it breaks, leaving its debris when it has any.
#include "engine/core/Component.h"
#include "engine/core/Template.h"

namespace MossgateFPS {

class ObjectHealth : public engine::Component {
  public:
    float health = 100;
    bool instantiateAfterDeath = false;
    engine::Template objToInstantiate;

    void OnFrame() override;
    std::string TypeName() const override { return "ObjectHealth"; }
};

}  // namespace MossgateFPS
