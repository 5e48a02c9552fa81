#pragma once
// A light aim constraint: after the animation, bends a chain of bones so that the aimed transform
// (a weapon) points at the target, the last bone taking the whole correction, the first its share.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"

namespace engine {
class Transform;
}

namespace MossgateFPS {

class AimIKLite : public engine::Component {
  public:
    std::vector<engine::Transform*> bones;
    engine::Transform* aimTransform = nullptr;
    engine::Vector3 axis = engine::Vector3::forward;
    engine::Ref<engine::Transform> target;
    int iterations = 4;

    void OnLateFrame() override;
    std::string TypeName() const override { return "AimIKLite"; }
};

}  // namespace MossgateFPS
