#pragma once
// Triangle surfaces of round shapes, for the colliders' AppendTriangles (internal to the module).
#include <vector>

#include "engine/core/Vector3.h"

namespace engine {

// A capsule around `center` along `axis` (0 x, 1 y, 2 z) whose sphere centres lie `core` apart; a core
// of 0 gives a sphere. Fronts look outwards.
void AppendCapsuleSurface(const Vector3& center, int axis, float radius, float core,
                          std::vector<Vector3>& vertices, std::vector<int>& triangles);

}  // namespace engine
