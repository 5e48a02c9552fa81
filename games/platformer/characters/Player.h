#pragma once
// A character's hub: finds its parts on its own object when it wakes and points each back to it.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace Tandemtrek {

class PlayerController;
class PlayerInteractController;
class PlayerRendererController;
class PlayerChosenArrowController;
class PlayerCameraController;
class PlayerShieldController;
class CarryController;

class Player : public engine::Component {
  public:
    engine::Ref<PlayerController> Controller;
    engine::Ref<PlayerInteractController> InteractController;
    engine::Ref<PlayerRendererController> RendererController;
    engine::Ref<PlayerChosenArrowController> ArrowController;
    engine::Ref<PlayerCameraController> CameraController;
    engine::Ref<PlayerShieldController> ShieldController;
    engine::Ref<Tandemtrek::CarryController> CarryController;
    engine::Ref<engine::Body2D> ThisRigidbody;
    engine::Ref<engine::BoxCollider2D> ThisCollider;
    engine::Ref<engine::SpriteRenderer> ThisRenderer;
    // Bools "isGrounded" and "isRunning".
    engine::Ref<engine::Animator> ThisAnimator;

    bool IsAlive() const;
    bool IsPassed() const;

    // Colour and drawing order of character `index`.
    void InitPlayer(int index);
    // Control on and the marker arrow shown.
    void StartControlPlayer();
    // Control off and the marker arrow hidden.
    void StopControlPlayer();

    void OnCreate() override;

    std::string TypeName() const override { return "Player"; }
};

}  // namespace Tandemtrek
