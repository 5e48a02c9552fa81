#pragma once
// The inventory screen around the grid inventory: the title, a label beside each equipment panel,
// the 4x4 loot grid below the main grid (shown while a box is searched), the item tooltip, the item
// action panel, the open and close controller, the player's look-ray pick-up (key F, 3 m) and, on
// touch builds, an inventory button on the HUD. Cells are grey, green where taken or hovered, red
// where a dragged item does not fit.
namespace MossgateFPS {
class InventoryManager;
struct PlayerRig;
}  // namespace MossgateFPS

namespace MGInventory {

class InventoryInteraction;
class MGInventory;
class PickupItem;
class Tooltip;

struct InventoryScreen {
    MGInventory* inventory = nullptr;
    MossgateFPS::InventoryManager* manager = nullptr;
    PickupItem* pickup = nullptr;
    Tooltip* tooltip = nullptr;
    InventoryInteraction* actions = nullptr;
};

// Builds the screen on the scene's inventory canvas, making that canvas first when the scene has
// none. Call inside a scene builder, after the player rig.
InventoryScreen BuildInventoryScreen(const MossgateFPS::PlayerRig& rig, bool mobileInput);

}  // namespace MGInventory
