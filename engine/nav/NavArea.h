#pragma once
// NavArea: the area type a scene bake gives the static colliders of its object (0 to 15, or
// NavSource::kNotWalkable for ground that agents must never walk on). A collider without one is area 0.
#include "engine/core/Component.h"

namespace engine {

class NavArea : public Component {
  public:
    NavArea() = default;
    explicit NavArea(int a) : area(a) {}

    int area = 0;

    std::string TypeName() const override { return "NavArea"; }
};

}  // namespace engine
