#pragma once
// The "Build" column: shown whenever the inventory is open. Until a scene has an inventory screen of
// its own, the column also answers the inventory key itself (and Escape), frees the cursor while it
// is open and shows the inventory's grid beside it, so the player can see the materials carried.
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
