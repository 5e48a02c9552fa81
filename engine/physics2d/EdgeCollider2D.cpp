/*
 * Builds the shape of a line collider: each pair of neighbouring points becomes one edge piece,
 * mapped through the frame after the offset is added.
 */
#include "engine/physics2d/EdgeCollider2D.h"

#include <box2d/b2_common.h>

namespace engine {

void EdgeCollider2D::SetPoints(std::vector<Vector2> value) {
    points_ = std::move(value);
    GeometryChanged();
}

void EdgeCollider2D::BuildPieces(const ShapeFrame2D& frame, std::vector<ShapePiece2D>& out) const {
    // Written as i + 1 < size because size() - 1 would wrap around on an empty list; fewer than
    // two points give no pieces.
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        const b2Vec2 a = frame.Map(points_[i] + offset());
        const b2Vec2 b = frame.Map(points_[i + 1] + offset());
        // Segments shorter than the library's weld distance are skipped.
        if (b2DistanceSquared(a, b) < b2_linearSlop * b2_linearSlop) continue;
        ShapePiece2D piece;
        piece.kind = ShapePiece2D::Kind::Edge;
        piece.points = {a, b};
        out.push_back(std::move(piece));
    }
}

}  // namespace engine
