#pragma once
// A circle of `radius` around `offset`; a non-uniform scale uses the larger of x and y.
#include "engine/physics2d/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
  public:
    CircleCollider2D() = default;
    explicit CircleCollider2D(float radius) : radius_(radius) {}

    float radius() const { return radius_; }
    void SetRadius(float value);

    std::string TypeName() const override { return "CircleCollider2D"; }

  protected:
    void BuildPieces(const ShapeFrame2D& frame, std::vector<ShapePiece2D>& out) const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace engine
