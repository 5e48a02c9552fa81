#include "engine/physics3d/BoxCollider.h"

#include <cmath>

#include <BulletCollision/CollisionShapes/btBoxShape.h>

namespace engine {

void BoxCollider::SetSize(const Vector3& value) {
    size_ = value;
    GeometryChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(const Vector3& scale) const {
    const Vector3 half(std::fabs(size_.x * scale.x) * 0.5f, std::fabs(size_.y * scale.y) * 0.5f,
                       std::fabs(size_.z * scale.z) * 0.5f);
    if (!(half.x > 0.0f && half.y > 0.0f && half.z > 0.0f)) return nullptr;
    auto box = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
    // The margin sits inside the box, so thin boxes need a thinner one.
    const float smallest = std::fmin(half.x, std::fmin(half.y, half.z));
    if (smallest < 0.08f) box->setMargin(smallest * 0.5f);
    return box;
}

void BoxCollider::LocalTriangles(std::vector<Vector3>& vertices, std::vector<int>& triangles) const {
    const Vector3 h = size_ * 0.5f;
    const Vector3 c = center();
    for (int i = 0; i < 8; ++i)
        vertices.emplace_back(c.x + ((i & 1) ? h.x : -h.x), c.y + ((i & 2) ? h.y : -h.y),
                              c.z + ((i & 4) ? h.z : -h.z));
    // Corners by bits (x 1, y 2, z 4); each face's front looks out of the box.
    static constexpr int kFaces[12][3] = {{0, 2, 3}, {0, 3, 1}, {4, 5, 7}, {4, 7, 6}, {0, 1, 5}, {0, 5, 4},
                                          {2, 6, 7}, {2, 7, 3}, {0, 4, 6}, {0, 6, 2}, {1, 3, 7}, {1, 7, 5}};
    for (const auto& face : kFaces)
        for (int corner : face) triangles.push_back(corner);
}

}  // namespace engine
