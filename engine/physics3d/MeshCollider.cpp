/*
 * Checks and stores a triangle list, then builds a Bullet shape from it: a convex hull or a
 * static-style triangle mesh, depending on the convex flag. SetMesh keeps only triangles whose
 * indices fit the vertices, and the later methods index without checks on the strength of that.
 */
#include "engine/physics3d/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics3d/BulletMath.h"

namespace engine {
namespace {

// A triangle mesh shape that owns its triangles.
class OwnedMeshShape : public btBvhTriangleMeshShape {
  public:
    // The base is initialised before `mesh_`, so it takes the pointer before the move empties the
    // argument. The shape goes on reading the triangles through that pointer, so they have to live
    // as long as it does.
    explicit OwnedMeshShape(std::unique_ptr<btTriangleMesh> mesh)
        : btBvhTriangleMeshShape(mesh.get(), true), mesh_(std::move(mesh)) {}

  private:
    std::unique_ptr<btTriangleMesh> mesh_;
};

}  // namespace

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
    const int count = static_cast<int>(vertices.size());
    std::vector<int> kept;
    kept.reserve(triangles.size());
    // A list of 7 indices gives two triangles; the loop never reaches the odd last index, so it is
    // noted here.
    bool dropped = triangles.size() % 3 != 0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int a = triangles[i];
        const int b = triangles[i + 1];
        const int c = triangles[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
            dropped = true;
            continue;
        }
        kept.insert(kept.end(), {a, b, c});
    }
    if (dropped)
        Log::Warning("MeshCollider on '" + sceneObject()->name +
                     "': triangles with indices out of range (or a short list) were dropped.");
    // All vertices are stored, used or not, so the kept indices still fit.
    vertices_ = std::move(vertices);
    triangles_ = std::move(kept);
    GeometryChanged();
}

void MeshCollider::SetConvex(bool value) {
    convex_ = value;
    GeometryChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(const Vector3& scale) const {
    // Without triangles there is no shape, and the caller gets null.
    if (triangles_.empty()) return nullptr;
    // The collider's pose already stands at the centre.
    const auto point = [&](int index) {
        const Vector3& v = vertices_[static_cast<std::size_t>(index)];
        return btVector3(v.x * scale.x, v.y * scale.y, v.z * scale.z);
    };
    if (convex_) {
        auto hull = std::make_unique<btConvexHullShape>();
        // Only vertices used by a triangle reach the hull. Passing false puts off the bounds
        // update, which is then done once for all points.
        for (int index : triangles_) hull->addPoint(point(index), false);
        hull->recalcLocalAabb();
        hull->setMargin(0.01f);
        return hull;
    }
    auto mesh = std::make_unique<btTriangleMesh>();
    for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3)
        mesh->addTriangle(point(triangles_[i]), point(triangles_[i + 1]), point(triangles_[i + 2]), false);
    return std::make_unique<OwnedMeshShape>(std::move(mesh));
}

// Appends to both lists. The indices count from this mesh's first vertex, so they match only if
// `vertices` came in empty.
void MeshCollider::LocalTriangles(std::vector<Vector3>& vertices, std::vector<int>& triangles) const {
    const Vector3 c = center();
    for (const Vector3& v : vertices_) vertices.push_back(v + c);
    triangles.insert(triangles.end(), triangles_.begin(), triangles_.end());
}

}  // namespace engine
