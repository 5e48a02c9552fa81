#pragma once
// The kit's input hub: desktop key bindings, whether the touch controls stand in for keys and mouse,
// what the on-screen stick and the look area last gave, and the smoothed movement axes the body
// animation reads.
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/input/Input.h"

namespace MossgateFPS {

class InputManager : public engine::Component {
  public:
    bool _useMobileInput = false;
    static bool useMobileInput;
    static engine::Vector2 joystickInputVector;
    static engine::Vector2 touchPanelLook;
    static float horizontalFactor;
    static float verticalFactor;

    engine::KeyCode Crouch = engine::KeyCode::None;
    engine::KeyCode Run = engine::KeyCode::None;
    engine::KeyCode Jump = engine::KeyCode::None;
    engine::KeyCode LeanLeft = engine::KeyCode::None;
    engine::KeyCode LeanRight = engine::KeyCode::None;
    engine::KeyCode Fire = engine::KeyCode::None;
    engine::KeyCode Aim = engine::KeyCode::None;
    engine::KeyCode Use = engine::KeyCode::None;
    engine::KeyCode DropWeapon = engine::KeyCode::None;
    engine::KeyCode Reload = engine::KeyCode::None;
    engine::KeyCode FiremodeSingle = engine::KeyCode::None;
    engine::KeyCode FiremodeAuto = engine::KeyCode::None;
    engine::KeyCode Inventory = engine::KeyCode::None;
    float playerBodyMovementSmoothness = 5;

    bool IsRunning() const;
    void MovementDirection();

    void OnCreate() override;
    void OnFrame() override;
    std::string TypeName() const override { return "InputManager"; }
};

}  // namespace MossgateFPS
