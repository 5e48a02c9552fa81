#pragma once
// The look-at probe on the view: names the item under the crosshair (and offers the touch use
// button for it), and tells the cab which lever the player looks at.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "kits/shooter/player/CabProbeTarget.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace MGInventory {
class MGInventory;
}

namespace MossgateFPS {

class InputManager;
class SoundManager;
class WeaponManager;

class UseObjects : public engine::Component {
  public:
    float distance = 1.5f;
    engine::SceneObject* use = nullptr;
    engine::SceneObject* useCursor = nullptr;
    engine::Text* useText = nullptr;
    InputManager* input = nullptr;
    MGInventory::MGInventory* inventory = nullptr;
    engine::Button* useButton = nullptr;
    static bool useState;
    engine::Ref<CabProbeTarget> TrainC;
    WeaponManager* weaponManager = nullptr;
    SoundManager* soundManager = nullptr;

    void Pickup();
    void ControllerCon();

    void OnStart() override;
    void OnFrame() override;
    std::string TypeName() const override { return "UseObjects"; }

  private:
    void ShowCursor(bool shown, const std::string& label);
};

}  // namespace MossgateFPS
