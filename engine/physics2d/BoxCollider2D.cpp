/*
 * Turns a box's size, offset and edge radius into one convex piece for Collider2D to build, and
 * asks for a rebuild whenever one changes.
 */
#include "engine/physics2d/BoxCollider2D.h"

#include <algorithm>

namespace engine {

void BoxCollider2D::SetSize(const Vector2& value) {
    size_ = value;
    GeometryChanged();
}

void BoxCollider2D::SetEdgeRadius(float value) {
    edgeRadius_ = std::max(0.0f, value);
    GeometryChanged();
}

void BoxCollider2D::BuildPieces(const ShapeFrame2D& frame, std::vector<ShapePiece2D>& out) const {
    const Vector2 half = size_ * 0.5f;
    const Vector2 o = offset();
    // Each corner is mapped separately, counter-clockwise before mapping, so the frame can turn or
    // scale the box.
    const std::vector<b2Vec2> corners{
        frame.Map({o.x - half.x, o.y - half.y}), frame.Map({o.x + half.x, o.y - half.y}),
        frame.Map({o.x + half.x, o.y + half.y}), frame.Map({o.x - half.x, o.y + half.y})};
    ShapePiece2D piece;
    if (MakeConvexPiece(corners, edgeRadius_ * frame.RadiusScale(), piece)) out.push_back(std::move(piece));
}

}  // namespace engine
