/*
 * Builds the inventory screen in one call: canvas, backdrop, a column of equipment panels on the
 * right and the main grid on the left. The panels are made first because the grid component is
 * handed the list of them, along with its cell size, columns, rows and the player. The caller gets
 * pointers to the canvas, the grid and the panels.
 */
#include "kits/shooter/inventory/InventoryCanvas.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScale.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "kits/shooter/inventory/EquipmentPanel.h"
#include "kits/shooter/inventory/MGInventory.h"

namespace MGInventory {

using engine::KeyCode;
using engine::UiFactory;
using engine::Vector2;

namespace {

// Shared by panels and grid, so an entry covers the same number of cells at the same size in both.
constexpr int kCellSize = 44;
const Vector2 kCentre(0.5f, 0.5f);

struct PanelLayout {
    const char* type;
    int width;
    int height;
    KeyCode key;
};

// The order here sets each panel's number and its place from the top down.
constexpr PanelLayout kPanels[] = {
    {"Weapon", 2, 1, KeyCode::Alpha1}, {"Weapon", 2, 1, KeyCode::Alpha2}, {"Weapon", 2, 1, KeyCode::Alpha3},
    {"Weapon", 2, 1, KeyCode::Alpha4}, {"Weapon", 2, 1, KeyCode::Alpha5}, {"Melee", 1, 1, KeyCode::Alpha6},
};

}  // namespace

InventoryCanvas BuildInventoryCanvas(engine::Transform* player) {
    engine::BuildScope scope;
    InventoryCanvas built;
    built.canvas = UiFactory::MakeCanvas("Inventory Canvas", 20);
    built.canvas->GetComponent<engine::CanvasScale>()->referenceResolution = Vector2(640, 360);
    engine::Transform* root = built.canvas->transform();
    // The backdrop takes no raycasts, so an entry released over bare backdrop counts as outside
    // the inventory rather than over a UI object.
    UiFactory::MakeImage("Inventory Backdrop", root, kCentre, {0, 0}, {420, 250},
                         engine::Color(0.05f, 0.06f, 0.08f, 0.8f))
        ->raycastTarget = false;

    int index = 0;
    for (const PanelLayout& layout : kPanels) {
        // Each panel sits one cell plus a gap of 4 below the last: 100, 52, 4 and so on.
        const float top = 100 - static_cast<float>(index) * (kCellSize + 4);
        engine::RectTransform* area = UiFactory::MakeRect(
            std::string("Panel ") + std::to_string(index + 1), root, kCentre, {120, top},
            {static_cast<float>(kCellSize * layout.width), static_cast<float>(kCellSize * layout.height)});
        auto* panel = area->sceneObject()->AddComponent<EquipmentPanel>();
        panel->width = layout.width;
        panel->height = layout.height;
        panel->allowedItemType = layout.type;
        panel->activateKey = layout.key;
        built.panels.push_back(panel);
        ++index;
    }

    // Five by four cells of 44 make 220 by 176 units, which must agree with the column and row
    // counts set below.
    engine::RectTransform* grid =
        UiFactory::MakeRect("Inventory", root, kCentre, {-80, 10}, {kCellSize * 5.0f, kCellSize * 4.0f});
    built.inventory = grid->sceneObject()->AddComponent<MGInventory>();
    built.inventory->equipmentPanels = built.panels;
    built.inventory->cellSize = kCellSize;
    built.inventory->column = 5;
    built.inventory->row = 4;
    built.inventory->player = player;
    built.canvas->SetEnabled(false);
    return built;
}

}  // namespace MGInventory
