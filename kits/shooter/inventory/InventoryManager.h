#pragma once
// The inventory's front end: opens and closes the inventory screen (its key, Escape, the touch
// button) and switches between the plain inventory and loot mode, which shows a searched box's grid.
// `showInventory` is the one request every part of the kit sets; the screen follows it once a frame,
// so a search's request shows the loot grid on the next frame.
#include "engine/core/Component.h"
#include "engine/ui/Signal.h"

namespace engine {
class Canvas;
class SceneObject;
}  // namespace engine

namespace MGInventory {
class MGInventory;
class PickupItem;
}  // namespace MGInventory

namespace MossgateFPS {

class InputManager;
class SoundManager;

class InventoryManager : public engine::Component {
  public:
    using OnInventoryOpen = engine::Signal<>;
    using OnInventoryClose = engine::Signal<>;
    // Loot shows the loot grid beside the inventory.
    enum class ActiveMode { loot, inventory };

    ActiveMode mode = ActiveMode::inventory;
    engine::Canvas* canvas = nullptr;
    static bool showInventory;
    bool isOpen = false;
    bool lookCursorWhenInventoryOff = true;
    OnInventoryOpen OnOpen;
    OnInventoryClose OnClose;
    MGInventory::MGInventory* inventory = nullptr;
    InputManager* inputManager = nullptr;
    MGInventory::PickupItem* pickupItem = nullptr;
    SoundManager* soundManager = nullptr;
    engine::SceneObject* mobileLookPanel = nullptr;

    void InventoryOpen();
    void InventoryClose();
    // The touch inventory button: flips the request.
    void MobileToggle();

    void OnEnabled() override;
    void OnStart() override;
    void OnFrame() override;
    std::string TypeName() const override { return "InventoryManager"; }

  private:
    void ShowLootPanel(bool shown);
};

}  // namespace MossgateFPS
