#pragma once
// A capsule around the collider's centre: `height` from end to end (at least 2 x radius) along the axis
// `direction` (0 x, 1 y, 2 z). The axis' scale scales the height, the larger other one the radius.
#include "engine/physics3d/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
  public:
    CapsuleCollider() = default;
    CapsuleCollider(float radius, float height) : radius_(radius), height_(height) {}

    float radius() const { return radius_; }
    void SetRadius(float value);
    float height() const { return height_; }
    void SetHeight(float value);
    int direction() const { return direction_; }
    // Out-of-range values log and keep the old axis.
    void SetDirection(int axis);

    std::string TypeName() const override { return "CapsuleCollider"; }

  protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
    void LocalTriangles(std::vector<Vector3>& vertices, std::vector<int>& triangles) const override;

  private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
