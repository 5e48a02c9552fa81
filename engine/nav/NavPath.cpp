/*
 * Measures a path corner by corner, whatever its status, and resets it.
 */
#include "engine/nav/NavPath.h"

namespace engine {

float NavPath::length() const {
    float total = 0.0f;
    // Starting at 1 leaves empty and single-corner paths at 0.
    for (std::size_t i = 1; i < corners.size(); ++i) total += Vector3::Distance(corners[i - 1], corners[i]);
    return total;
}

void NavPath::Clear() {
    status = NavPathStatus::Invalid;
    corners.clear();
}

}  // namespace engine
