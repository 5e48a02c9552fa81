/*
 * Turns an outline of points into convex pieces for the physics world. BuildPieces maps the points
 * into the body's frame, makes them counter-clockwise, and then either hands over the whole
 * outline as one piece or cuts it into triangles by ear clipping. The helpers below rely on that
 * winding, so the reversal has to come before them.
 */
#include "engine/physics2d/PolygonCollider2D.h"

#include <algorithm>

#include <box2d/b2_common.h>

namespace engine {
namespace {

// Shoelace sum, positive for counter-clockwise order. (0,0), (4,0), (0,2) gives 8 * 0.5 = 4, and
// the reverse order gives -4.
float SignedArea(const std::vector<b2Vec2>& p) {
    float area = 0.0f;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const b2Vec2& a = p[i];
        const b2Vec2& b = p[(i + 1) % p.size()];
        area += a.x * b.y - a.y * b.x;
    }
    return area * 0.5f;
}

float Cross(const b2Vec2& o, const b2Vec2& a, const b2Vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Expects counter-clockwise points, where a negative cross product is a right turn. Collinear
// points give 0 and pass.
bool IsConvex(const std::vector<b2Vec2>& p) {
    for (std::size_t i = 0; i < p.size(); ++i)
        if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < 0.0f) return false;
    return true;
}

// Needs a counter-clockwise triangle. Points on an edge count as inside, so a vertex touching the
// cut blocks the ear.
bool InTriangle(const b2Vec2& p, const b2Vec2& a, const b2Vec2& b, const b2Vec2& c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// Ear clipping of a counter-clockwise simple polygon.
std::vector<std::vector<b2Vec2>> Triangulate(std::vector<b2Vec2> p) {
    std::vector<std::vector<b2Vec2>> triangles;
    // Each pass removes one vertex or leaves the loop, so n * n passes are more than enough.
    std::size_t guard = p.size() * p.size();
    while (p.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (std::size_t i = 0; i < p.size() && !clipped; ++i) {
            const b2Vec2& a = p[(i + p.size() - 1) % p.size()];
            const b2Vec2& b = p[i];
            const b2Vec2& c = p[(i + 1) % p.size()];
            // A reflex or straight corner cannot be an ear.
            if (Cross(a, b, c) <= 0.0f) continue;
            bool empty = true;
            for (const b2Vec2& q : p) {
                if (&q == &a || &q == &b || &q == &c) continue;
                if (InTriangle(q, a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            // Copied out before the erase, because a, b and c refer into p.
            triangles.push_back({a, b, c});
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        // A self-crossing outline has no ear left; what remains is dropped.
        if (!clipped) break;
    }
    if (p.size() == 3) triangles.push_back(p);
    return triangles;
}

}  // namespace

void PolygonCollider2D::SetPoints(std::vector<Vector2> value) {
    points_ = std::move(value);
    GeometryChanged();
}

void PolygonCollider2D::BuildPieces(const ShapeFrame2D& frame, std::vector<ShapePiece2D>& out) const {
    std::vector<b2Vec2> mapped;
    mapped.reserve(points_.size());
    // The offset is added before mapping, so it is scaled and rotated with the points.
    for (const Vector2& p : points_) mapped.push_back(frame.Map(p + offset()));
    if (mapped.size() < 3) return;
    // Checked after mapping, since a negative scale on one axis flips the winding.
    if (SignedArea(mapped) < 0.0f) std::reverse(mapped.begin(), mapped.end());
    ShapePiece2D piece;
    if (mapped.size() <= static_cast<std::size_t>(b2_maxPolygonVertices) && IsConvex(mapped)) {
        if (MakeConvexPiece(mapped, 0.0f, piece)) out.push_back(std::move(piece));
        return;
    }
    // One piece serves all triangles: success overwrites every field, and failure leaves it out of
    // the list.
    for (const auto& triangle : Triangulate(std::move(mapped)))
        if (MakeConvexPiece(triangle, 0.0f, piece)) out.push_back(piece);
}

}  // namespace engine
