#pragma once
// NavPath: a path over the navigation mesh as its corner points, from the start to the end.
#include <vector>

#include "engine/core/Vector3.h"

namespace engine {

// Complete: the path reaches the target. Partial: it ends at the reachable point nearest the target.
// Invalid: no path (a point off the mesh, or no mesh).
enum class NavPathStatus { Complete, Partial, Invalid };

struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    std::vector<Vector3> corners;

    // The summed length of its segments.
    float length() const;
    void Clear();
};

}  // namespace engine
