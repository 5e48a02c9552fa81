#pragma once
// A patch of bad air: the player walking into it is kicked (the camera's "CameraKick"), loses 20
// health and hears a burst, once per entry.
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Transform;
}  // namespace engine

namespace MossgateFPS {

class Anomaly : public engine::Component {
  public:
    static constexpr int kDamage = 20;

    engine::Transform* player = nullptr;
    engine::AudioSource* audioSource = nullptr;
    engine::Animator* headBobAnimator = nullptr;
    std::shared_ptr<engine::AudioClip> anomalyEnterReaction;

    void OnStart() override;
    void OnOverlapBegin(engine::Collider* other) override;
    std::string TypeName() const override { return "Anomaly"; }
};

}  // namespace MossgateFPS
