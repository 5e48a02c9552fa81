/*
 * Gathers bake input in two passes over the loaded scene, colliders first and then render meshes
 * that have a NavArea above them. Both passes use the same helpers for layer, movement and area
 * type. An object with both a collider and a marked mesh yields two sources.
 */
#include "engine/nav/NavSceneSources.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavArea.h"
#include "engine/physics3d/Body3D.h"
#include "engine/physics3d/CharacterCapsule.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

// A layer outside 0 to 31 never matches, since shifting by it would be undefined. With mask 5,
// layer 2 passes (5 >> 2 is 1) and layer 1 does not (5 >> 1 is 2, low bit 0).
bool OnLayers(const SceneObject* object, std::int32_t mask) {
    const int layer = object->layer;
    return layer >= 0 && layer < 32 && ((static_cast<std::uint32_t>(mask) >> layer) & 1u) != 0;
}

int AreaOf(const Component* component) {
    const auto* area = component->GetComponentInParent<NavArea>();
    return area != nullptr ? area->area : 0;
}

// A character capsule, or under a body that is not static or an agent: it moves.
bool Moves(const Component* component) {
    if (component->GetComponentInParent<NavAgent>() != nullptr ||
        component->GetComponentInParent<CharacterCapsule>() != nullptr)
        return true;
    // Looks at the whole parent chain, because a static body may itself hang under a moving one.
    for (const Transform* t = component->transform(); t != nullptr; t = t->parent())
        if (const auto* body = t->sceneObject()->GetComponent<Body3D>();
            body != nullptr && body->bodyType() != BodyType::Static)
            return true;
    return false;
}

}  // namespace

std::vector<NavSource> NavSceneSources::Gather(std::int32_t layerMask) {
    std::vector<NavSource> sources;
    for (const Collider* collider : FindAll<Collider>()) {
        if (!collider->enabled() || collider->isTrigger() || !collider->isStatic() ||
            !OnLayers(collider->sceneObject(), layerMask) || Moves(collider))
            continue;
        // The matrix stays at identity: the triangles appended below are already in world space.
        NavSource source;
        source.shape = NavShape::Mesh;
        collider->AppendTriangles(source.vertices, source.triangles);
        if (source.triangles.empty()) continue;
        source.area = AreaOf(collider);
        sources.push_back(std::move(source));
    }
    for (const MeshRenderer* renderer : FindAll<MeshRenderer>()) {
        if (!renderer->enabled() || renderer->mesh == nullptr || renderer->mesh->triangles.empty() ||
            renderer->GetComponentInParent<NavArea>() == nullptr ||
            !OnLayers(renderer->sceneObject(), layerMask) || Moves(renderer))
            continue;
        sources.push_back(NavSource::Mesh(renderer->transform()->localToWorldMatrix(),
                                          renderer->mesh->vertices, renderer->mesh->triangles,
                                          AreaOf(renderer)));
    }
    return sources;
}

}  // namespace engine
