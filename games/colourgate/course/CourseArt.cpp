/*
 * Computes the outlines of the ring pieces, pie slices and stars as lists of points around the
 * origin. Each outline is built from `Polar`, which turns a radius and an angle in degrees into a
 * point.
 */
#include "games/colourgate/course/CourseArt.h"

#include <cmath>

using namespace engine;

namespace Lumora::Modules::Orbshift::CourseArt {

namespace {
constexpr float kDegrees = 3.14159265f / 180.0f;

Vector2 Polar(float radius, float degrees) {
    return Vector2(radius * std::cos(degrees * kDegrees), radius * std::sin(degrees * kDegrees));
}
}  // namespace

// Runs along the outer edge and back along the inner one, so the outline does not cross itself; 15
// points each way make 30.
std::vector<Vector2> ArcPoints(float innerRadius, float outerRadius, float fromDegrees, float toDegrees) {
    constexpr int kSteps = 14;
    std::vector<Vector2> points;
    for (int i = 0; i <= kSteps; ++i)
        points.push_back(Polar(outerRadius, fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / kSteps));
    for (int i = kSteps; i >= 0; --i)
        points.push_back(Polar(innerRadius, fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / kSteps));
    return points;
}

// Starts at the centre and adds nine points along the rim, ten in all.
std::vector<Vector2> SlicePoints(float radius, float fromDegrees, float toDegrees) {
    constexpr int kSteps = 8;
    std::vector<Vector2> points{Vector2::zero};
    for (int i = 0; i <= kSteps; ++i)
        points.push_back(Polar(radius, fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / kSteps));
    return points;
}

std::vector<Vector2> StarPoints(float outerRadius, float innerRadius) {
    std::vector<Vector2> points;
    // Points lie 36 degrees apart with the outer radius on even steps; starting at 90 degrees puts
    // a tip at the top.
    for (int i = 0; i < 10; ++i) points.push_back(Polar(i % 2 == 0 ? outerRadius : innerRadius, 90.0f + 36.0f * i));
    return points;
}

}  // namespace Lumora::Modules::Orbshift::CourseArt
