#pragma once
// Builds the kit's grid inventory on its own canvas: a 5x4 main grid of 44-unit cells, five weapon
// panels of 2x1 cells (keys 1 to 5) and one knife panel of one cell (key 6). The canvas stays off
// until the inventory screen shows it; the grid works all the same.
#include <vector>

namespace engine {
class Canvas;
class Transform;
}  // namespace engine

namespace MGInventory {

class EquipmentPanel;
class MGInventory;

struct InventoryCanvas {
    engine::Canvas* canvas = nullptr;
    MGInventory* inventory = nullptr;
    std::vector<EquipmentPanel*> panels;
};

// `player` is where dropped items land in front of.
InventoryCanvas BuildInventoryCanvas(engine::Transform* player);

}  // namespace MGInventory
