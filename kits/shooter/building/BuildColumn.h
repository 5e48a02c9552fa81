#pragma once
// The "Build" column beside the inventory's grid, on the inventory's canvas (or, in a scene without
// one, on a canvas of its own shown while the inventory is open). In a scene without an inventory
// screen the column answers the inventory key itself (and Escape): it shows the inventory's canvas,
// with the grid of materials carried, and frees the cursor while open.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Canvas;
}

namespace MossgateFPS {

class FPSController;
class InputManager;

class BuildColumn : public engine::Component {
  public:
    engine::Canvas* canvas = nullptr;
    engine::Canvas* inventoryCanvas = nullptr;

    void OnStart() override;
    void OnFrame() override;
    std::string TypeName() const override { return "BuildColumn"; }

  private:
    void ApplyCursor(bool open) const;
    bool answersKeys_ = false;
    bool wasOpen_ = false;
    InputManager* input_ = nullptr;
    FPSController* controller_ = nullptr;
};

}  // namespace MossgateFPS
