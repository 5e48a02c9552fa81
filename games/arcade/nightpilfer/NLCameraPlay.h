#pragma once
// Marks the camera that the tap-to-start move pans into place.
#include "engine/core/Engine.h"

namespace Nightpilfer {

class NLCameraPlay : public engine::Component {
  public:
    std::string TypeName() const override { return "NLCameraPlay"; }
};

}  // namespace Nightpilfer
