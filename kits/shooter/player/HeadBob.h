#pragma once
// The head's bob: feeds its animator the movement axes and the run key while the player walks.
#include "engine/core/Component.h"

namespace engine {
class Animator;
}

namespace MossgateFPS {

class FPSController;
class InputManager;

class HeadBob : public engine::Component {
  public:
    engine::Animator* animator = nullptr;
    InputManager* input = nullptr;
    FPSController* controller = nullptr;
    float runHeadBobSpeed = 2;

    void OnStart() override;
    void OnFrame() override;
    std::string TypeName() const override { return "HeadBob"; }
};

}  // namespace MossgateFPS
