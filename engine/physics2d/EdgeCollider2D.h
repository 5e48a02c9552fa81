#pragma once
// An open line through `points` (two-sided); it has no inside, so it never contains a point.
#include "engine/physics2d/Collider2D.h"

namespace engine {

class EdgeCollider2D : public Collider2D {
  public:
    EdgeCollider2D() = default;
    explicit EdgeCollider2D(std::vector<Vector2> points) : points_(std::move(points)) {}

    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> value);
    int pointCount() const { return static_cast<int>(points_.size()); }
    int edgeCount() const { return points_.size() < 2 ? 0 : static_cast<int>(points_.size()) - 1; }

    std::string TypeName() const override { return "EdgeCollider2D"; }

  protected:
    void BuildPieces(const ShapeFrame2D& frame, std::vector<ShapePiece2D>& out) const override;

  private:
    std::vector<Vector2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

}  // namespace engine
