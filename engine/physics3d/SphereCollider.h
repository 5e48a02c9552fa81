#pragma once
// A sphere of `radius` around the collider's centre; the largest scale axis scales it.
#include "engine/physics3d/Collider.h"

namespace engine {

class SphereCollider : public Collider {
  public:
    SphereCollider() = default;
    explicit SphereCollider(float radius) : radius_(radius) {}

    float radius() const { return radius_; }
    void SetRadius(float value);

    std::string TypeName() const override { return "SphereCollider"; }

  protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
    void LocalTriangles(std::vector<Vector3>& vertices, std::vector<int>& triangles) const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace engine
