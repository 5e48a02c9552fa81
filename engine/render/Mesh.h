#pragma once
// Mesh: triangles in an object's local space, with a normal, and optionally a texture coordinate and
// a colour, per vertex. Front faces wind clockwise seen from the front (the engine's left-handed
// rule); normals follow from the winding when the mesh gives none. Built from code or by the
// primitive builders below (all centred on the origin, y up).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class Mesh {
  public:
    std::string name;
    std::vector<Vector3> vertices;
    // One per vertex; RecalculateNormals fills them from the triangles.
    std::vector<Vector3> normals;
    // Optional: one per vertex or none.
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    // Three vertex indices per triangle.
    std::vector<int> triangles;

    int vertexCount() const { return static_cast<int>(vertices.size()); }
    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }

    // Smooth normals: each vertex gets the area-weighted mean of its triangles' faces.
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }
    // Call after editing the arrays by hand: recomputes the bounds, fills missing normals, and
    // tells the renderer the mesh changed.
    void UploadChanges();
    // Counts every change made through UploadChanges, so a drawing can tell a mesh changed.
    std::uint64_t version() const { return version_; }

    // Whether every index names a vertex and the optional arrays match the vertices; a mesh that
    // is not valid draws nothing.
    bool IsValid() const;

    // Flat-faced box of `size`.
    static std::shared_ptr<Mesh> Box(const Vector3& size = Vector3::one);
    // Smooth sphere: `segments` around, `rings` from pole to pole.
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
    // Upright capsule of total `height` (at least the diameter).
    static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 24,
                                         int rings = 8);
    // Upright cylinder with flat caps.
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
    // Ground plane facing up: `width` along x, `depth` along z, split into `cells` x `cells` squares.
    static std::shared_ptr<Mesh> Plane(float width = 10.0f, float depth = 10.0f, int cells = 1);
    // Quad in the x-y plane facing -z (toward a camera looking along +z): billboards and decals.
    static std::shared_ptr<Mesh> Quad(const Vector2& size = Vector2::one);

  private:
    Bounds bounds_;
    std::uint64_t version_ = 0;
};

}  // namespace engine
