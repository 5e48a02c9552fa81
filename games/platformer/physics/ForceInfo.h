#pragma once
// One touching object as a weight controller saw it this frame.
#include <cstdint>

#include "engine/core/Engine.h"
#include "games/platformer/physics/Direction.h"

namespace engine {
class Collider2D;
}

namespace Tandemtrek {

class WeightController;

struct ForceInfo {
    engine::Ref<WeightController> Controller;
    engine::Ref<engine::Collider2D> Collider;
    // The toucher's pushing force at that frame.
    std::int32_t Force = 0;
    std::int32_t Weight = 0;
    // The side of this object it touches (tolerance 0.05).
    Tandemtrek::Direction Direction = Tandemtrek::Direction::None;
};

}  // namespace Tandemtrek
