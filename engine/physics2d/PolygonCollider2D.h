#pragma once
// A simple polygon through `points` (either winding, convex or not); concave or many-sided outlines are
// split into triangles.
#include "engine/physics2d/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
  public:
    PolygonCollider2D() = default;
    explicit PolygonCollider2D(std::vector<Vector2> points) : points_(std::move(points)) {}

    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> value);

    std::string TypeName() const override { return "PolygonCollider2D"; }

  protected:
    void BuildPieces(const ShapeFrame2D& frame, std::vector<ShapePiece2D>& out) const override;

  private:
    std::vector<Vector2> points_;
};

}  // namespace engine
