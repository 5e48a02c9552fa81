/*
 * Turns plain shapes into scene objects: PaintFlat adds a renderer, and SolidBlock builds on it to
 * make a box with a matching collider.
 */
#include "kits/shooter/world/SceneBlocks.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace MossgateFPS {

// Adds a new renderer on each call, so call it once per object. It is returned for further
// settings, such as the shadows SolidBlock turns on.
engine::MeshRenderer* PaintFlat(engine::SceneObject* object, std::shared_ptr<engine::Mesh> mesh,
                                engine::Color color) {
    engine::Material material;
    material.color = color;
    material.shading = engine::Shading::Flat;
    return object->AddComponent<engine::MeshRenderer>(std::move(mesh), material);
}

engine::SceneObject* SolidBlock(const std::string& name, engine::Vector3 centre, engine::Vector3 size,
                                engine::Color color, const char* tag, engine::Quaternion rotation,
                                engine::Transform* parent) {
    engine::SceneObject* object = engine::SceneObject::Create(name, parent);
    object->tag = tag;
    object->transform()->SetLocalPosition(centre);
    object->transform()->SetLocalRotation(rotation);
    // Mesh and collider both take their size from this scale, and a scaled parent multiplies it.
    object->transform()->SetLocalScale(size);
    PaintFlat(object, engine::Mesh::Box(), color)->receiveShadows = true;
    object->AddComponent<engine::BoxCollider>();
    return object;
}

}  // namespace MossgateFPS
