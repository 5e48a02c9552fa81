/*
 * Supplies a circle collider as a single piece whose radius follows the frame's scale.
 */
#include "engine/physics2d/CircleCollider2D.h"

#include <box2d/b2_common.h>

namespace engine {

void CircleCollider2D::SetRadius(float value) {
    radius_ = value;
    GeometryChanged();
}

void CircleCollider2D::BuildPieces(const ShapeFrame2D& frame, std::vector<ShapePiece2D>& out) const {
    const float r = radius_ * frame.RadiusScale();
    // Tiny, zero, negative and NaN radii yield no piece, and Collider2D then warns.
    if (!(r > 0.5f * b2_linearSlop)) return;
    ShapePiece2D piece;
    piece.kind = ShapePiece2D::Kind::Circle;
    piece.points = {frame.Map(offset())};
    piece.radius = r;
    out.push_back(std::move(piece));
}

}  // namespace engine
