#pragma once
// The geometry a collider hands to the physics world: convex pieces in the frame of the body they go
// on, and the frame that maps the collider's own 2D points (offset included) into that body's frame.
// Only position, the z angle and the x/y scale of a transform count; depth and tilt are ignored.
#include <vector>

#include <box2d/b2_math.h>

#include "engine/core/Vector2.h"

namespace engine {

class Transform;

struct Pose2D {
    b2Vec2 position{0.0f, 0.0f};
    // Radians, counter-clockwise.
    float angle = 0.0f;
};

// A transform's world pose in the plane.
Pose2D WorldPose2D(const Transform* transform);
// Degrees of a transform's z angle in the plane's counter-clockwise sense, and back.
float PlaneAngleDegrees(const Transform* transform);
float TransformZDegrees(float planeDegrees);

struct ShapeFrame2D {
    b2Vec2 origin{0.0f, 0.0f};
    float cos = 1.0f;
    float sin = 0.0f;
    Vector2 scale{1.0f, 1.0f};

    // The frame of `collider` seen from a body whose transform is `body` (none: a body at the collider).
    static ShapeFrame2D Between(const Transform* collider, const Transform* body);

    b2Vec2 Map(const Vector2& p) const {
        const float x = p.x * scale.x;
        const float y = p.y * scale.y;
        return {origin.x + cos * x - sin * y, origin.y + sin * x + cos * y};
    }
    float RadiusScale() const;
};

struct ShapePiece2D {
    enum class Kind { Circle, Polygon, Edge };
    Kind kind = Kind::Polygon;
    // Circle: the centre; polygon: the convex hull (counter-clockwise); edge: the two ends.
    std::vector<b2Vec2> points;
    // Circle radius, or the rounding added around a polygon.
    float radius = 0.0f;

    bool operator==(const ShapePiece2D& other) const {
        return kind == other.kind && points == other.points && radius == other.radius;
    }
};

// A convex polygon piece from any points (their hull), or false when they enclose no usable area or the
// hull has more vertices than the physics library takes.
bool MakeConvexPiece(const std::vector<b2Vec2>& points, float rounding, ShapePiece2D& out);

}  // namespace engine
