#pragma once
// A box of `size` around the collider's centre, in the object's own axes.
#include "engine/physics3d/Collider.h"

namespace engine {

class BoxCollider : public Collider {
  public:
    BoxCollider() = default;
    explicit BoxCollider(const Vector3& size) : size_(size) {}

    Vector3 size() const { return size_; }
    void SetSize(const Vector3& value);

    std::string TypeName() const override { return "BoxCollider"; }

  protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
    void LocalTriangles(std::vector<Vector3>& vertices, std::vector<int>& triangles) const override;

  private:
    Vector3 size_ = Vector3::one;
};

}  // namespace engine
