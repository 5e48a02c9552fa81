#pragma once
// NavMesh: the navigation module's set-up, bake and queries; including this header gives the whole
// module (sources, settings, paths, hits, agents).
//
// One navigation mesh serves the scene that baked it; loading another scene drops it. Queries take an
// area mask: bit i lets polygons of area type i through (types 0 to 15; kAllAreas lets all through).
// The crowd of agents moves in the physics step, before the physics engines step, so a body on an agent
// follows it in the same step; the same inputs give the same positions on every run.
#include <cstdint>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/core/Vector3.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavArea.h"
#include "engine/nav/NavBakeSettings.h"
#include "engine/nav/NavHit.h"
#include "engine/nav/NavPath.h"
#include "engine/nav/NavSceneSources.h"
#include "engine/nav/NavSource.h"

namespace engine {

class NavMesh {
  public:
    static constexpr int kAreaCount = 16;
    static constexpr std::int32_t kAllAreas = -1;
    // How far from a path's ends and an agent's destination the mesh is looked for (half sizes of a
    // box around the point): a target above the ground, on a vehicle or a ledge, still finds it.
    static constexpr Vector3 kTargetReach = {5.0f, 10.0f, 5.0f};

    // Adds the crowd step to the physics step and the scene hook; called at every app start.
    static void Install();

    // Builds the mesh from `sources`, replacing any earlier one; agents already placed join it where
    // they stand. False, with a log line, when nothing walkable came out of it.
    static bool Bake(const std::vector<NavSource>& sources, const NavBakeSettings& settings = {});
    // Bakes from the scene's static colliders on the layers of `layerMask` (see NavSceneSources) and
    // `extra`. Called by a scene builder, it bakes once the scene's objects woke (their bodies tell what
    // is static), so the mesh is there when the load ends, before the scene's first frame.
    static void BakeScene(const NavBakeSettings& settings = {},
                          std::int32_t layerMask = LayerMask::kAllLayers, std::vector<NavSource> extra = {});
    static void Clear();
    static bool isBaked();
    static const NavBakeSettings& settings();

    // The nearest mesh point within `maxDistance` of `point` on the areas of `areaMask`.
    static bool SamplePosition(const Vector3& point, NavHit& hit, float maxDistance,
                               std::int32_t areaMask = kAllAreas);
    // The shortest path over the areas of `areaMask`; true when one was found (complete or partial).
    static bool CalculatePath(const Vector3& source, const Vector3& target, std::int32_t areaMask,
                              NavPath& path);

    // One crowd step of `step` seconds (the physics step calls it).
    static void Simulate(float step);
};

}  // namespace engine
