#pragma once
// RandomMap: shows one scenery of its list, drawn on its first frame, and hides the others.
#include <vector>

#include "engine/core/Engine.h"

namespace Digfuse {

class RandomMap : public engine::Component {
  public:
    std::vector<engine::Ref<engine::SceneObject>> Maps;

    void OnStart() override;
};

}  // namespace Digfuse
