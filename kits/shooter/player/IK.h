#pragma once
// The left hand of an animated model held on a target: after the animation of each frame the hand's
// goal takes the target's place with full weight, or no weight while switched off.
#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace MossgateFPS {

class IK : public engine::Component {
  public:
    engine::Animator* animator = nullptr;
    bool ikActive = false;
    engine::Transform* leftHandObj = nullptr;

    // The goal as last set.
    float leftHandPositionWeight = 0;
    float leftHandRotationWeight = 0;
    float lookAtWeight = 0;
    engine::Vector3 leftHandPosition;
    engine::Quaternion leftHandRotation;

    void OnAnimatorIK();

    void OnStart() override;
    void OnLateFrame() override { OnAnimatorIK(); }
    std::string TypeName() const override { return "IK"; }
};

}  // namespace MossgateFPS
