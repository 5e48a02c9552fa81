#pragma once
// The stage key: the first key holder to touch it takes it, once.
#include <string>

#include "engine/core/Engine.h"
#include "games/platformer/stage/FloatingMovement.h"

namespace Tandemtrek {

class KeyController : public engine::Component {
  public:
    bool canBeTaken = true;
    engine::Ref<FloatingMovement> movementEffect;

    void OnCreate() override;
    void OnOverlapBegin2D(engine::Collider2D* other) override;

    std::string TypeName() const override { return "KeyController"; }
};

}  // namespace Tandemtrek
