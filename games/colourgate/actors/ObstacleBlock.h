#pragma once
// A piece no colour may pass (also the kill zone under the camera).
#include <string>

#include "engine/core/Engine.h"

namespace Lumora::Modules::Orbshift {

class ObstacleBlock : public engine::Component {
  public:
    std::string touchTargetTag = "Player";

    void OnOverlapBegin2D(engine::Collider2D* other) override;
    std::string TypeName() const override { return "ObstacleBlock"; }
};

}  // namespace Lumora::Modules::Orbshift
