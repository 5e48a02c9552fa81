#pragma once
// The helicopter's landing spot: the player walking in switches its animator on (it lifts off).
#include "engine/core/Component.h"

namespace engine {
class Animator;
}

namespace MossgateFPS {

class HeliTrigger : public engine::Component {
  public:
    engine::Animator* heliAnimator = nullptr;

    void OnOverlapBegin(engine::Collider* other) override;
    std::string TypeName() const override { return "HeliTrigger"; }
};

}  // namespace MossgateFPS
