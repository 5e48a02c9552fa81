#pragma once
// The player's screen: health, stamina, hunger and thirst bars with their numbers, the damage
// flash, the crosshair, the use cursor with its label, the timed action's panel, the death notice
// and, on touch builds, the stick, look area and buttons.
#include "engine/core/Component.h"

namespace engine {
class Canvas;
class Image;
class SceneObject;
class Slider;
class Text;
}  // namespace engine

namespace MossgateFPS {

class FPSController;
class PlayerStats;
class ActionWait;

class PlayerHud : public engine::Component {
  public:
    engine::Canvas* canvas = nullptr;
    engine::SceneObject* deathNotice = nullptr;
    engine::Image* flash = nullptr;
    std::string TypeName() const override { return "PlayerHud"; }
};

// Builds the HUD and wires it to the stats, the timed action and, on touch builds, the controller.
PlayerHud* BuildPlayerHud(PlayerStats* stats, ActionWait* actionWait, FPSController* controller,
                          bool mobileInput);

}  // namespace MossgateFPS
