#pragma once
// The exit door: a key holder with the key opens it (animator trigger "openDoor"; the animation's
// end event marks it open), and once open every character that stands wholly inside it passes.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"

namespace Tandemtrek {

class PlayerInteractController;

class DoorController : public engine::Component {
  public:
    engine::Ref<engine::Animator> thisAnimator;
    // The door collider's bounds when the door woke.
    engine::Bounds thisBounds;
    bool isOpen = false;
    bool isOpening = false;

    void OpenDoor();
    // The opening animation's end event.
    void OnDoorOpenedCompletely();
    void PlayerGoThroughDoor(PlayerInteractController* player);

    void OnCreate() override;
    void OnStart() override;
    void OnOverlapStay2D(engine::Collider2D* other) override;

    std::string TypeName() const override { return "DoorController"; }
};

}  // namespace Tandemtrek
