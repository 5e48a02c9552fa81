/*
 * Assembles the inventory screen while a scene is built and wires its parts to one another.
 * BuildInventoryScreen finds or makes the grid inventory, lays out its canvas, hangs the action
 * panel, tooltip, manager, pick-up and touch button on it, and returns pointers to the parts. The
 * inventory is the shared hub: the helpers write their results into its fields, and its add signal
 * calls back here to picture new entries. MGInventory::Initialize reads the padding, the cell
 * colour and the loot panel once, so these settings have to be in place before it runs.
 */
#include "kits/shooter/inventory/InventoryScreen.h"

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "kits/shooter/inventory/EquipmentPanel.h"
#include "kits/shooter/inventory/InventoryCanvas.h"
#include "kits/shooter/inventory/InventoryInteraction.h"
#include "kits/shooter/inventory/InventoryItem.h"
#include "kits/shooter/inventory/InventoryManager.h"
#include "kits/shooter/inventory/Item.h"
#include "kits/shooter/inventory/MGInventory.h"
#include "kits/shooter/inventory/PickupItem.h"
#include "kits/shooter/inventory/Tooltip.h"
#include "kits/shooter/player/PlayerHud.h"
#include "kits/shooter/player/PlayerRig.h"

namespace MGInventory {

using engine::Color;
using engine::RectTransform;
using engine::SceneObject;
using engine::Transform;
using engine::UiFactory;
using engine::Vector2;

namespace {

const Vector2 kCentre(0.5f, 0.5f);
// Anchors are fractions of the parent with y going up, so (0, 1) is the top-left corner.
const Vector2 kTopLeft(0, 1);
const Color kLabel(0.85f, 0.88f, 0.9f);
const Color kPanel(0.1f, 0.12f, 0.15f, 0.95f);
const Color kPlainIcon(0.3f, 0.34f, 0.4f);
// The loot grid is drawn at three quarters size, so that it fits below the main grid.
constexpr float kLootScale = 0.75f;

engine::Text* Label(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                    Vector2 size, const std::string& text, int fontSize,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft) {
    engine::Text* label =
        UiFactory::MakeText(name, parent, anchor, position, size, text, fontSize, kLabel, alignment);
    // A label that caught pointer rays would block hovering and dragging on whatever lies under
    // it.
    label->raycastTarget = false;
    return label;
}

// An inventory already in the scene is reused, so a second canvas is built only when none is
// found. A rig without a player passes null for the player transform.
MGInventory* CanvasInventory(const MossgateFPS::PlayerRig& rig) {
    if (auto* existing = engine::FindFirst<MGInventory>(true)) return existing;
    return BuildInventoryCanvas(rig.player ? rig.player->transform() : nullptr).inventory;
}

// Places the inventory's existing pieces and adds the ones it lacks. Each lookup is tested before
// use, so a canvas without the named backdrop, or a grid that is no RectTransform, keeps its own
// placing.
void Layout(MGInventory* inventory, Transform* root) {
    const float cell = static_cast<float>(inventory->cellSize);
    if (auto* backdrop = dynamic_cast<RectTransform*>(root->Find("Inventory Backdrop"))) {
        backdrop->SetAnchoredPosition({0, 0});
        backdrop->SetSizeDelta({470, 356});
        if (auto* image = backdrop->GetComponent<engine::Image>())
            image->color = Color(0.05f, 0.06f, 0.08f, 0.93f);
    }
    auto* grid = dynamic_cast<RectTransform*>(inventory->transform());
    if (grid) grid->SetAnchoredPosition({-90, 64});
    Label("Inventory Title", root, kCentre, {-90, 164}, {220, 18}, "Inventory", 14,
          engine::TextAnchor::MiddleCenter);
    int index = 0;
    for (EquipmentPanel* panel : inventory->equipmentPanels) {
        // Counted before the skip below, so a label's number is the panel's place in
        // `equipmentPanels` even when an earlier panel got no label.
        ++index;
        auto* area = dynamic_cast<RectTransform*>(panel->transform());
        if (!area) continue;
        const Vector2 at = area->anchoredPosition();
        // Only the shown text says "Knife". The panel's own type stays "Melee", because
        // MGInventory::FinishAdd compares it with the item's type. A first panel of that type
        // reads "Knife  1".
        const std::string text =
            (panel->allowedItemType == "Melee" ? std::string("Knife") : panel->allowedItemType) + "  " +
            std::to_string(index);
        Label("Panel Label " + std::to_string(index), root, kCentre, {at.x + cell + 46, at.y}, {70, 16}, text,
              11);
    }
    // Loot: four by four cells below the main grid, hidden until a box is searched.
    RectTransform* loot = UiFactory::MakeRect(
        "Loot", root, kCentre, {-90, -112},
        {cell * static_cast<float>(inventory->lootRow), cell * static_cast<float>(inventory->lootColumn)});
    // `lootRow` went into the width and `lootColumn` into the height because Initialize counts
    // loot cells across with `lootRow`. Cells and entries parented here inherit the scale, so
    // their positions are still worked out in full-size units.
    loot->transform()->SetLocalScale({kLootScale, kLootScale, 1});
    Label("Loot Title", loot, {0.5f, 1}, {0, 14}, {200, 20}, "Loot", 16, engine::TextAnchor::MiddleCenter);
    // Initialize makes loot cells only when this is set; without it a searched box has nowhere to
    // show its items.
    inventory->lootPanel = loot;
    loot->sceneObject()->SetActive(false);
}

Tooltip* BuildTooltip(Transform* root) {
    // The holder stays active so the tooltip's step runs; it shows and hides the panel below it.
    RectTransform* holder = UiFactory::MakeFill("Tooltip Holder", root);
    auto* tooltip = holder->sceneObject()->AddComponent<Tooltip>();
    engine::Image* panel = UiFactory::MakeImage("Tooltip", holder, kCentre, {0, 0}, {170, 54}, kPanel);
    // Were the panel to catch the pointer, showing it could end the hover that brought it up, and
    // the tooltip would flicker.
    panel->raycastTarget = false;
    // The pivot lies outside the rectangle to make a gap: for a 170 by 54 panel, -0.06 puts the
    // left edge about 10 units right of the pivot point and 1.15 puts the top edge about 8 below
    // it.
    auto* rect = dynamic_cast<RectTransform*>(panel->transform());
    // Below and right of the pointer.
    rect->SetPivot({-0.06f, 1.15f});
    tooltip->header = Label("Header", panel->transform(), kTopLeft, {88, -10}, {160, 16}, "", 12);
    tooltip->tooltip = Label("Description", panel->transform(), kTopLeft, {88, -32}, {160, 28}, "", 10,
                             engine::TextAnchor::UpperLeft);
    tooltip->panel = panel->sceneObject();
    tooltip->rectTransform = rect;
    panel->sceneObject()->SetActive(false);
    return tooltip;
}

InventoryInteraction* BuildActions(Transform* root, MGInventory* inventory) {
    engine::Image* panel = UiFactory::MakeImage("Item Actions", root, kCentre, {0, 0}, {76, 94}, kPanel);
    auto* rect = dynamic_cast<RectTransform*>(panel->transform());
    // With a top-left pivot, moving the panel to a point puts its corner there and the buttons
    // open down and to the right.
    rect->SetPivot(kTopLeft);
    auto* actions = panel->sceneObject()->AddComponent<InventoryInteraction>();
    actions->inventory = inventory;
    struct Choice {
        const char* name;
        const char* label;
        void (InventoryInteraction::*act)();
    };
    const Choice choices[] = {{"Use Button", "Use", &InventoryInteraction::Useitem},
                              {"Split Button", "Split", &InventoryInteraction::UnstackItem},
                              {"Drop Button", "Drop", &InventoryInteraction::RemoveItem}};
    // The button centres come out at 31, 1 and -29; at 24 high and 30 apart they leave gaps of 6.
    float y = 31;
    for (const Choice& choice : choices) {
        engine::Button* button =
            UiFactory::MakeButton(choice.name, panel->transform(), kCentre, {0, y}, {66, 24}, choice.label,
                                  Color(0.28f, 0.32f, 0.38f), kLabel, 12);
        auto act = choice.act;
        // Both captures are copies. `choices` and the loop variable are gone by the time of a
        // click, so a reference to either would dangle.
        button->onClick.AddListener([actions, act] { (actions->*act)(); });
        y -= 30;
    }
    inventory->inventoryInteractionPanel = actions;
    panel->sceneObject()->SetActive(false);
    return actions;
}

// Items without a picture (weapons, ammunition) get a plain dark one, with their title on the entry.
void PictureUnpicturedEntries(MGInventory* inventory) {
    static const std::shared_ptr<engine::Sprite> plain =
        engine::Sprite::Painted({0.4f, 0.4f}, 100, {0.5f, 0.5f}, [](float, float) { return kPlainIcon; });
    for (InventoryItem* entry : inventory->inventoryItems) {
        Item* item = entry->item.get();
        // The icon set below also marks an item as done. The whole list is walked after each add,
        // and without this test each pass would put another title on the same entry.
        if (!item || item->icon || !entry->image) continue;
        item->icon = plain;
        entry->image->sprite = plain;
        // An entry is `cellSize * width - padding` wide; the title gets 4 units less so that long
        // names are cut inside its edges.
        const float width = static_cast<float>(inventory->cellSize * item->width - inventory->padding - 4);
        engine::Text* title = UiFactory::MakeText("Title", entry->transform(), kCentre, {0, 12}, {width, 10},
                                                  item->title, 8, kLabel);
        title->horizontalOverflow = engine::TextOverflow::Truncate;
        title->raycastTarget = false;
    }
}

}  // namespace

// `rig` may be incomplete: without a player there is no pick-up and `screen.pickup` stays null,
// and without a camera holder the inventory keeps the drop origin it already had.
InventoryScreen BuildInventoryScreen(const MossgateFPS::PlayerRig& rig, bool mobileInput) {
    engine::BuildScope scope;
    InventoryScreen screen;
    screen.inventory = CanvasInventory(rig);
    MGInventory* inventory = screen.inventory;
    engine::Canvas* canvas = inventory->GetComponentInParent<engine::Canvas>();
    Transform* root = canvas ? canvas->transform() : inventory->transform()->parent();
    inventory->dragItemOutsideToDrop = true;
    // The view turns the camera holder, not the player's body: a dropped item lands where the
    // player looks.
    if (rig.cameraHolder) inventory->player = rig.cameraHolder->transform();
    // A thin gap shows the cells apart.
    inventory->padding = 2;
    inventory->normalCellColor = Color(0.55f, 0.57f, 0.6f, 0.55f);
    inventory->hoveredCellColor = Color(0.3f, 0.78f, 0.36f, 0.7f);
    inventory->blockedCellColor = Color(0.88f, 0.22f, 0.2f, 0.75f);
    Layout(inventory, root);
    // Listens from the start, so items added later by pick-up, loot or a restore all get a
    // picture.
    inventory->onInventoryItemAdd.AddListener([inventory] { PictureUnpicturedEntries(inventory); });
    screen.actions = BuildActions(root, inventory);
    screen.tooltip = BuildTooltip(root);

    // The manager sits on the canvas object, or on the inventory's own object when no canvas is
    // found above it.
    SceneObject* managerObject = canvas ? canvas->sceneObject() : inventory->sceneObject();
    screen.manager = managerObject->AddComponent<MossgateFPS::InventoryManager>();
    screen.manager->canvas = canvas;
    screen.manager->inventory = inventory;
    // Set by hand, so MGInventory::OnStart finds it filled and skips its search of the scene.
    inventory->inventoryManager = screen.manager;

    if (rig.player) {
        screen.pickup = rig.player->AddComponent<PickupItem>();
        screen.pickup->interactionType = PickupItem::InteractionType::raycastFromCamera;
        screen.pickup->pickupKey = engine::KeyCode::F;
        screen.pickup->raycastPickupDistance = 3;
        screen.pickup->playerCamera = rig.mainCamera ? rig.mainCamera->transform() : nullptr;
        screen.pickup->inventory = inventory;
    }

    if (auto* events = engine::FindFirst<engine::EventSystem>(true)) events->freeCursorHover = !mobileInput;
    // Without a HUD canvas there is nothing to hold the button, so neither it nor the look panel
    // is set up.
    if (mobileInput && rig.hud && rig.hud->canvas) {
        screen.manager->mobileLookPanel = SceneObject::Find("TouchField");
        engine::Button* bag =
            UiFactory::MakeButton("InventoryButton", rig.hud->canvas->transform(), {1, 1}, {-64, -34},
                                  {96, 34}, "Inventory", Color(0.2f, 0.24f, 0.3f, 0.85f), kLabel, 14);
        // The pointer is copied out because `screen` is a local returned by value; the listener
        // must not refer to it.
        MossgateFPS::InventoryManager* manager = screen.manager;
        bag->onClick.AddListener([manager] { manager->MobileToggle(); });
    }
    return screen;
}

}  // namespace MGInventory
