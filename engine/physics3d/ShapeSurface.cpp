/*
 * Builds a capsule or sphere as a stack of vertex rings from the bottom pole to the top, then
 * joins neighbouring rings with triangles. The ring profile is worked out first in two dimensions
 * and then swept around the chosen axis. Results are appended, so several shapes can share one
 * pair of arrays.
 */
#include "engine/physics3d/ShapeSurface.h"

#include <cmath>

#include "engine/core/Scalar.h"

namespace engine {

void AppendCapsuleSurface(const Vector3& center, int axis, float radius, float core,
                          std::vector<Vector3>& vertices, std::vector<int>& triangles) {
    constexpr int kSegments = 12;
    // Rings from the bottom pole to the top one; the equator is doubled to make the cylinder.
    constexpr int kHalfRings = 3;
    // Indices are offset by the vertices already present, so triangles of earlier shapes stay
    // valid.
    const int base = static_cast<int>(vertices.size());
    std::vector<std::pair<float, float>> rings;  // (offset along the axis, ring radius)
    for (int i = 0; i <= kHalfRings; ++i) {
        const float a = -math::PI * 0.5f + math::PI * 0.5f * static_cast<float>(i) / kHalfRings;
        // With radius 0.5 and core 2 the lower rings run from offset -1.5 (radius about 0) to -1
        // (radius 0.5).
        rings.emplace_back(-core * 0.5f + radius * std::sin(a), radius * std::cos(a));
    }
    for (int i = 0; i <= kHalfRings; ++i) {
        const float a = math::PI * 0.5f * static_cast<float>(i) / kHalfRings;
        rings.emplace_back(core * 0.5f + radius * std::sin(a), radius * std::cos(a));
    }
    // Cyclic order keeps the triangle winding the same whichever axis is chosen.
    const int u = (axis + 1) % 3;
    const int v = (axis + 2) % 3;
    for (const auto& [along, ringRadius] : rings) {
        for (int s = 0; s < kSegments; ++s) {
            const float a = 2.0f * math::PI * static_cast<float>(s) / kSegments;
            Vector3 p = center;
            p[axis] += along;
            p[u] += ringRadius * std::cos(a);
            p[v] += ringRadius * std::sin(a);
            vertices.push_back(p);
        }
    }
    const int ringCount = static_cast<int>(rings.size());
    for (int r = 0; r + 1 < ringCount; ++r) {
        for (int s = 0; s < kSegments; ++s) {
            const int a = base + r * kSegments + s;
            // The modulo closes the ring: after segment 11 comes segment 0.
            const int b = base + r * kSegments + (s + 1) % kSegments;
            const int c = a + kSegments;
            const int d = b + kSegments;
            triangles.insert(triangles.end(), {a, b, c, b, d, c});
        }
    }
}

}  // namespace engine
