#pragma once
// Contact sides and easings of the platformer. A contact side names the edge of one object at which
// another touches it: `Up` means the other lies on top, `Left` that it touches the left edge.
#include <cstdint>

namespace Tandemtrek {

enum class Direction : std::int32_t {
    None = 0,
    All = 1,
    Up = 2,
    Down = 3,
    Left = 4,
    Right = 5,
    Horizontal = 6,
    Vertical = 7,
};

// The easing of Helper::Lerp.
enum class Accel : std::int32_t {
    None = 0,
    Increasing = 1,
    Decreasing = 2,
};

}  // namespace Tandemtrek
