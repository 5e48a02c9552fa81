/*
 * Assembles the building menu and lays out piles of material. BuildBuildColumn makes the backdrop,
 * title and button area, then adds a BuildingManager, which fills the area with buttons, and a
 * BuildColumn, which handles showing and hiding. The parent canvas is looked up by name when the
 * column is built, so an inventory canvas made later is not picked up. LayMaterialPile works
 * separately, placing planks and stones by index through Lay.
 */
#include "kits/shooter/building/BuildingSite.h"

#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScale.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "kits/shooter/building/BuildColumn.h"
#include "kits/shooter/building/BuildingManager.h"
#include "kits/shooter/building/BuildingMaterials.h"
#include "kits/shooter/building/KitBuildings.h"
#include "kits/shooter/inventory/Item.h"

namespace MossgateFPS {

using engine::Color;
using engine::Quaternion;
using engine::UiFactory;
using engine::Vector2;
using engine::Vector3;

namespace {

const Vector2 kCentre(0.5f, 0.5f);
// Left of the inventory's grid, on the same 640x360 reference canvas.
const Vector2 kColumnAt(-277, 10);
// Centred at x = -277, this width spans -317 to -237, just inside the left edge of the 640 wide
// canvas at -320.
const Vector2 kColumnSize(80, 250);
const Vector2 kButtonSize(74, 44);

engine::Template BuildButton() {
    static const engine::Template button = engine::Template::Define("Build Button", [] {
        engine::Button* made =
            UiFactory::MakeButton("Build Button", nullptr, kCentre, {0, 0}, kButtonSize, "Building",
                                  Color(0.85f, 0.78f, 0.62f, 0.95f), Color(0.15f, 0.1f, 0.05f), 13);
        // Fetched before the "Cost" text is added, while the button's own label is the only text
        // to find. BuildingManager later writes the name into the first text and the description
        // into the second, so this order matters.
        engine::Text* name = made->GetComponentInChildren<engine::Text>(true);
        name->rectTransform()->SetAnchoredPosition(Vector2(0, 7));
        UiFactory::MakeText("Cost", made->transform(), kCentre, {0, -10}, {kButtonSize.x, 16}, "", 8,
                            Color(0.3f, 0.2f, 0.1f))
            ->raycastTarget = false;
        return made->sceneObject();
    });
    return button;
}

void Lay(const engine::Template& item, Vector3 at, float yaw) {
    engine::SceneObject* object = engine::Instantiate(item, at, Quaternion::Euler(0, yaw, 0));
    // The item definitions do not set `madeFrom`, so each laid item is told here which template it
    // came from.
    if (auto* it = object->GetComponent<MGInventory::Item>()) it->madeFrom = item;
}

}  // namespace

BuildingManager* BuildBuildColumn() {
    engine::BuildScope scope;
    // On the inventory's canvas when the scene has one, so it opens and closes with the inventory.
    engine::Canvas* own = nullptr;
    engine::Transform* parent = nullptr;
    if (engine::SceneObject* inventoryCanvas = engine::SceneObject::Find("Inventory Canvas"))
        parent = inventoryCanvas->transform();
    if (!parent) {
        own = UiFactory::MakeCanvas("Build Canvas", 21);
        own->GetComponent<engine::CanvasScale>()->referenceResolution = Vector2(640, 360);
        parent = own->transform();
    }
    engine::RectTransform* column =
        UiFactory::MakeRect("Build Column", parent, kCentre, kColumnAt, kColumnSize);
    UiFactory::MakeImage("Build Backdrop", column, kCentre, {0, 0}, kColumnSize,
                         Color(0.05f, 0.06f, 0.08f, 0.93f))
        ->raycastTarget = false;
    UiFactory::MakeText("Build", column, kCentre, {0, kColumnSize.y / 2 - 14}, {kColumnSize.x, 22}, "Build",
                        14, Color::white)
        ->raycastTarget = false;
    engine::RectTransform* content =
        UiFactory::MakeRect("Build Buttons", column, kCentre, {0, -14}, kColumnSize - Vector2(6, 40));
    auto* layout = content->sceneObject()->AddComponent<engine::ColumnLayout>();
    // The area is 74 x 210. Three buttons of height 44 with two gaps of 6 take 144 and four take
    // 194, but a fifth would need 244 and run past it.
    layout->spacing = 6;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;

    // BuildingManager makes its buttons in OnStart, so the list, the button template and the
    // holder must be set before that runs.
    auto* manager = column->sceneObject()->AddComponent<BuildingManager>();
    manager->buildings = KitBuildings();
    manager->buttonPrefab = BuildButton();
    manager->contentHolder = content;
    // `own` is null when the column sits on the inventory's canvas; BuildColumn then has no
    // separate canvas to switch.
    column->sceneObject()->AddComponent<BuildColumn>()->canvas = own;
    if (own) own->SetEnabled(false);
    return manager;
}

void LayMaterialPile(Vector3 at, int planks, int stones) {
    for (int i = 0; i < planks; ++i) {
        // Criss-crossed in layers of two.
        const int layer = i / 2;
        // Planks 0 and 1 lie side by side at x = -0.15 and 0.15, turned by 90 degrees. Planks 2
        // and 3 lie across them at z = -0.15 and 0.15, unturned. Each layer rises by one plank
        // thickness, 0.05, with the first centred at half of that, 0.025.
        const float side = (i % 2 == 0) ? -0.15f : 0.15f;
        const bool across = layer % 2 == 1;
        const Vector3 offset = across ? Vector3(0, 0, side) : Vector3(side, 0, 0);
        Lay(BuildingMaterials::PlankItem(),
            at + offset + Vector3(0, 0.025f + 0.05f * static_cast<float>(layer), 0), across ? 0.0f : 90.0f);
    }
    for (int i = 0; i < stones; ++i) {
        // Stones go beside the planks in rows of two: stone 3 lands at x = 1.25, z = 0.05, turned
        // by 75 degrees.
        const float x = 0.9f + 0.35f * static_cast<float>(i % 2);
        const float z = -0.3f + 0.35f * static_cast<float>(i / 2);
        Lay(BuildingMaterials::StoneItem(), at + Vector3(x, 0.1f, z), 25.0f * static_cast<float>(i));
    }
}

}  // namespace MossgateFPS
