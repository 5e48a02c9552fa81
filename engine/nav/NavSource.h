#pragma once
// NavSource: one piece of input geometry for a navigation mesh bake: a box or a triangle mesh, in its
// own space, placed in the world by a matrix, with the area type its walkable tops get.
#include <vector>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector3.h"

namespace engine {

enum class NavShape { Box, Mesh };

struct NavSource {
    // Area types 0 to 15 mark walkable tops; kNotWalkable blocks without ever being walked on.
    static constexpr int kNotWalkable = -1;

    NavShape shape = NavShape::Box;
    // Local to world.
    Matrix4x4 matrix = Matrix4x4::identity;
    // Box: centre and full size in local space.
    Vector3 center;
    Vector3 size = Vector3::one;
    // Mesh: local vertices and index triples; either winding counts.
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    int area = 0;

    static NavSource Box(const Matrix4x4& matrix, const Vector3& center, const Vector3& size, int area = 0);
    static NavSource Mesh(const Matrix4x4& matrix, std::vector<Vector3> vertices, std::vector<int> triangles,
                          int area = 0);
};

}  // namespace engine
