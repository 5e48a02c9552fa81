#pragma once
// The view's walk and run bob: feeds its animator whether the player moves and runs.
#include "engine/core/Component.h"

namespace engine {
class Animator;
}

namespace MossgateFPS {

class FPSController;
class InputManager;

class CameraBob : public engine::Component {
  public:
    engine::Animator* animator = nullptr;
    InputManager* inputManager = nullptr;
    FPSController* controller = nullptr;

    bool CheckMovement() const;

    void OnStart() override;
    void OnFrame() override;
    std::string TypeName() const override { return "CameraBob"; }
};

}  // namespace MossgateFPS
