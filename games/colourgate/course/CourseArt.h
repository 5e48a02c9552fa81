#pragma once
// The colour-gate game's look: its palette and the generated shapes that stand in for its art.
#include <memory>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {
class Sprite;
}

namespace Lumora::Modules::Orbshift::CourseArt {

inline constexpr engine::Color kBackground{0.11f, 0.11f, 0.15f, 1};
inline constexpr engine::Color kPanel{0.18f, 0.18f, 0.24f, 1};
inline constexpr engine::Color kDim{0.04f, 0.04f, 0.07f, 0.78f};
inline constexpr engine::Color kText{1, 1, 1, 1};
inline constexpr engine::Color kMuted{0.72f, 0.74f, 0.82f, 1};
inline constexpr engine::Color kObstacle{0.92f, 0.92f, 0.96f, 1};
// The four gate colours, in the order the pie of the colour switch shows them.
inline const std::vector<engine::Color> kGateColors{
    {0.21f, 0.89f, 0.95f, 1}, {0.98f, 0.12f, 0.52f, 1}, {0.97f, 0.87f, 0.06f, 1}, {0.55f, 0.26f, 0.98f, 1}};

// Outline of a ring piece between two angles (degrees, counter-clockwise from +x).
std::vector<engine::Vector2> ArcPoints(float innerRadius, float outerRadius, float fromDegrees, float toDegrees);
// A pie slice of a disc.
std::vector<engine::Vector2> SlicePoints(float radius, float fromDegrees, float toDegrees);
// A five-pointed star.
std::vector<engine::Vector2> StarPoints(float outerRadius, float innerRadius);

}  // namespace Lumora::Modules::Orbshift::CourseArt
