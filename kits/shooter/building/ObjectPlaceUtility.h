#pragma once
// The ground probe of a buildable object: whether the ground just below its foot is a surface it may
// stand on.
#include <string>

#include "engine/core/Component.h"

namespace MossgateFPS {

class ObjectPlaceUtility : public engine::Component {
  public:
    // How far below the object's foot the ground may lie.
    static constexpr float kProbeLength = 0.2f;

    bool canPlaceObject = false;
    std::string tagForObjectPlace = "Terrain";

    void OnFrame() override;
    std::string TypeName() const override { return "ObjectPlaceUtility"; }
};

}  // namespace MossgateFPS
