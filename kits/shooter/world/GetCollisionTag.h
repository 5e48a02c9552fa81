#pragma once
// The ground-tag probe: the tag of what lies below, for surface-dependent footsteps.
#include <string>

#include "engine/core/Component.h"

namespace MossgateFPS {

class GetCollisionTag : public engine::Component {
  public:
    std::string contactTag;

    void OnFrame() override;
    std::string TypeName() const override { return "GetCollisionTag"; }
};

}  // namespace MossgateFPS
