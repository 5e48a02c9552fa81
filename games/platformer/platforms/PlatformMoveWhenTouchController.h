#pragma once
// A platform that sets off when a character lands on its top, and (when `isReturn`) comes back
// once no character is on it.
#include <string>

#include "engine/physics2d/BoxCollider2D.h"
#include "games/platformer/platforms/SelfMovableObject.h"

namespace Tandemtrek {

class PlatformMoveWhenTouchController : public SelfMovableObject {
  public:
    float delayBeforeGo = 0.5f;
    bool isReturn = false;
    float returnSpeed = 2.0f;
    float delayBeforeReturn = 0.5f;
    engine::Ref<engine::BoxCollider2D> thisCollider;

    void CheckReturn();

    void OnCreate() override;
    void OnFrame() override;
    void OnContactBegin2D(const engine::Collision2D& collision) override;

    std::string TypeName() const override { return "PlatformMoveWhenTouchController"; }
};

}  // namespace Tandemtrek
