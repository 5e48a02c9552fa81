#pragma once
// NavBakeSettings: what a navigation mesh bake is shaped for: the agent it must carry, the voxel size,
// and where the walkable ground is reached from.
#include <vector>

#include "engine/core/Vector3.h"

namespace engine {

struct NavBakeSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    // The highest step an agent walks up, in metres.
    float maxClimb = 0.4f;
    // The steepest walkable slope, in degrees.
    float maxSlope = 45.0f;
    float cellSize = 0.2f;
    float cellHeight = 0.05f;
    // Walkable patches smaller than this (square metres) are dropped.
    float minRegionArea = 2.0f;
    // The mesh keeps only the regions connected to these points; with none, the largest connected region.
    // Box tops and other patches an agent cannot walk to are not kept as islands.
    std::vector<Vector3> reachableFrom;
};

}  // namespace engine
