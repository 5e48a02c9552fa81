#pragma once
// NavSceneSources: the input geometry of a scene's static world for a navigation bake, on the layers of
// the mask: every enabled, solid 3D collider on an active object that physics never moves (no body, or a
// static one), as world-space triangles, and the mesh of every enabled mesh renderer under a NavArea,
// each with the area type of the nearest NavArea above it. Triggers, objects on moving bodies,
// character capsules and navigation agents (with what hangs under them) take no part.
#include <cstdint>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/nav/NavSource.h"

namespace engine {

class NavSceneSources {
  public:
    // Colliders, then meshes, each in scene then creation order.
    static std::vector<NavSource> Gather(std::int32_t layerMask = LayerMask::kAllLayers);
};

}  // namespace engine
