#pragma once
// PhysicsRaycaster: lets pointers reach 3D objects. On a camera's object it casts a ray from the
// camera through a screen point; the event system tries it when no canvas took the point, so the
// collider's object gets the pointer's enter, exit, down, up and click like a UI object.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/physics3d/Physics3D.h"

namespace engine {

class PhysicsRaycaster : public Component {
  public:
    // Layers the ray hits.
    std::int32_t eventMask = Physics3D::kDefaultRayLayers;
    float maxDistance = 100;

    // The object of the nearest solid collider under the screen point, or none (also without a
    // camera on this object).
    SceneObject* Raycast(Vector2 screenPoint) const;

    // The live raycasters in the order they were enabled.
    static const std::vector<PhysicsRaycaster*>& active();

    void OnEnabled() override;
    void OnDisabled() override;
    std::string TypeName() const override { return "PhysicsRaycaster"; }
};

}  // namespace engine
