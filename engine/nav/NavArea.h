#pragma once
// NavArea: the area type a scene bake gives the static colliders of its object and its children (0 to
// 15, or NavSource::kNotWalkable for ground that agents must never walk on); the nearest one above a
// collider counts, and a collider under none is area 0. It also brings the meshes drawn by the mesh
// renderers below it into the bake: drawn geometry is navigation ground only when marked so.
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
