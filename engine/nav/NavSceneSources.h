#pragma once
// NavSceneSources: the input geometry of a scene's static world for a navigation bake: every enabled,
// solid 3D collider on an active object that physics never moves (no body, or a static one), on a layer
// of the mask, as world-space triangles with the area type of the NavArea on its object. Triggers and
// the colliders of navigation agents take no part.
#include <cstdint>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/nav/NavSource.h"

namespace engine {

class NavSceneSources {
  public:
    // In scene then creation order, one source per collider.
    static std::vector<NavSource> Gather(std::int32_t layerMask = LayerMask::kAllLayers);
};

}  // namespace engine
