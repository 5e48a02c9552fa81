/*
 * Fills in a source for one of the two shapes and leaves the other shape's fields at their
 * defaults.
 */
#include "engine/nav/NavSource.h"

#include <utility>

namespace engine {

NavSource NavSource::Box(const Matrix4x4& matrix, const Vector3& center, const Vector3& size, int area) {
    NavSource source;
    source.shape = NavShape::Box;
    source.matrix = matrix;
    source.center = center;
    source.size = size;
    source.area = area;
    return source;
}

// The arrays come by value and are moved in, so passing temporaries copies no geometry.
NavSource NavSource::Mesh(const Matrix4x4& matrix, std::vector<Vector3> vertices, std::vector<int> triangles,
                          int area) {
    NavSource source;
    source.shape = NavShape::Mesh;
    source.matrix = matrix;
    source.vertices = std::move(vertices);
    source.triangles = std::move(triangles);
    source.area = area;
    return source;
}

}  // namespace engine
