#include "engine/nav/NavSceneSources.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavArea.h"
#include "engine/physics3d/Collider.h"

namespace engine {
namespace {

bool OnLayers(const SceneObject* object, std::int32_t mask) {
    const int layer = object->layer;
    return layer >= 0 && layer < 32 && ((static_cast<std::uint32_t>(mask) >> layer) & 1u) != 0;
}

}  // namespace

std::vector<NavSource> NavSceneSources::Gather(std::int32_t layerMask) {
    std::vector<NavSource> sources;
    for (const Collider* collider : FindAll<Collider>()) {
        const SceneObject* object = collider->sceneObject();
        if (!collider->enabled() || collider->isTrigger() || !collider->isStatic() ||
            !OnLayers(object, layerMask))
            continue;
        if (collider->GetComponentInParent<NavAgent>() != nullptr) continue;
        NavSource source;
        source.shape = NavShape::Mesh;
        collider->AppendTriangles(source.vertices, source.triangles);
        if (source.triangles.empty()) continue;
        if (const auto* area = object->GetComponent<NavArea>()) source.area = area->area;
        sources.push_back(std::move(source));
    }
    return sources;
}

}  // namespace engine
