#pragma once
// NavHit: the result of sampling the navigation mesh near a point.
#include "engine/core/Vector3.h"

namespace engine {

struct NavHit {
    bool hit = false;
    // The nearest point on the mesh, and its distance from the sampled point.
    Vector3 position;
    float distance = 0.0f;
    // The area type of the polygon found.
    int area = 0;
};

}  // namespace engine
