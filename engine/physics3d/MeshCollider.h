#pragma once
// A collider made of triangles given in the object's own space (the centre offsets them). A convex mesh
// collides as the hull of its vertices and may belong to a dynamic body; a triangle mesh collides by its
// surface only (a ray from behind a triangle passes through it) and adds no mass to a body.
#include "engine/physics3d/Collider.h"

namespace engine {

class MeshCollider : public Collider {
  public:
    MeshCollider() = default;

    // Three indices per triangle; triangles with an index out of range are dropped with a log line.
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }
    bool convex() const { return convex_; }
    void SetConvex(bool value);

    std::string TypeName() const override { return "MeshCollider"; }

  protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
    void LocalTriangles(std::vector<Vector3>& vertices, std::vector<int>& triangles) const override;
    bool isConvex() const override { return convex_; }

  private:
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    bool convex_ = false;
};

}  // namespace engine
