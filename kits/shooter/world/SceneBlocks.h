#pragma once
// Building pieces for the kit's scenes: flat-coloured meshes and solid boxes tagged by their surface.
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {
class Mesh;
class MeshRenderer;
class SceneObject;
class Transform;
}  // namespace engine

namespace MossgateFPS {

// Shows `mesh` on `object` in one flat colour.
engine::MeshRenderer* PaintFlat(engine::SceneObject* object, std::shared_ptr<engine::Mesh> mesh,
                                engine::Color color);

// A box shown and solid: a unit box mesh and collider scaled to `size`, tagged `tag`. Placed in the
// world, or in `parent`'s space when given.
engine::SceneObject* SolidBlock(const std::string& name, engine::Vector3 centre, engine::Vector3 size,
                                engine::Color color, const char* tag,
                                engine::Quaternion rotation = engine::Quaternion::identity,
                                engine::Transform* parent = nullptr);

}  // namespace MossgateFPS
