#pragma once
// NavBuilder (internal to the module): turns input geometry into a Detour navigation mesh with Recast:
// voxelise the sources, keep the walkable spans an agent fits on, trace regions into polygons, then
// drop every part that is not connected to the reachable ground.
//
// Polygon area types are the sources' (0 to 15); a polygon's flags hold the bit of its area, and a
// polygon cut off from the reachable ground has no flags, so no query filter passes it.
#include <string>
#include <vector>

#include "engine/nav/NavBakeSettings.h"
#include "engine/nav/NavSource.h"

class dtNavMesh;

namespace engine {

class NavBuilder {
  public:
    // A new mesh, or null with `error` set.
    static dtNavMesh* Build(const std::vector<NavSource>& sources, const NavBakeSettings& settings,
                            std::string& error);
};

}  // namespace engine
