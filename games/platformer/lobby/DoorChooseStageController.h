#pragma once
// The lobby's door to the stage chooser: a key holder with the key opens it, and once it is open a
// character standing wholly inside it opens the chooser.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"

namespace Tandemtrek {

class DoorChooseStageController : public engine::Component {
  public:
    engine::Ref<engine::Animator> thisAnimator;
    // The door collider's bounds when the door woke.
    engine::Bounds thisBounds;
    bool isOpen = false;
    bool isOpening = false;
    bool isCanvasShow = false;

    // The opening animation's end event.
    void OnDoorOpenedCompletely();

    void OnCreate() override;
    void OnStart() override;
    void OnOverlapStay2D(engine::Collider2D* other) override;

    std::string TypeName() const override { return "DoorChooseStageController"; }
};

}  // namespace Tandemtrek
