/*
 * Keeps items on grids of cells and moves them between the main grid, the equipment panels and the
 * loot grid. One `slots` list holds all three areas, told apart by index range, so the same space
 * checks and marking serve each. Both AddItem forms find free cells, build an entry with MakeEntry
 * and end in FinishAdd, which may equip it; RemoveItem, RemoveInventoryItem and DropItem all undo
 * this through TakeOut. A search fills the loot grid, and once the screen is asked to close,
 * OnFrame has SettleLootBox return the leftovers. Initialize has to make the cells before anything
 * can be added.
 */
#include "kits/shooter/inventory/MGInventory.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "kits/shooter/inventory/EquipmentPanel.h"
#include "kits/shooter/inventory/GridSlot.h"
#include "kits/shooter/inventory/InventoryItem.h"
#include "kits/shooter/inventory/InventoryManager.h"
#include "kits/shooter/inventory/Item.h"
#include "kits/shooter/inventory/LootBox.h"
#include "kits/shooter/inventory/MGFPSInventoryExtended.h"
#include "kits/shooter/inventory/TooltipPointer.h"
#include "kits/shooter/player/SoundManager.h"

namespace MGInventory {

using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;

namespace {

// Main cells count from 0, panels from 100, 200 and so on, loot from 9000. The ranges must stay
// apart, since FindSlotByIndex returns the first match. The gaps also stop an item from reaching
// out of one area into the next.
constexpr int kPanelBase = 100;
constexpr int kLootBase = 9000;
const Vector2 kTopLeft(0, 1);

RectTransform* Rect(engine::Component* c) {
    return dynamic_cast<RectTransform*>(c->transform());
}

// Cells and entries hang from their grid's top-left corner; rows go down.
void Place(RectTransform* rect, Vector2 position, Vector2 size) {
    if (!rect) return;
    // With both anchors on one point, the size delta is the real size, and the position is that of
    // the rectangle's own top-left corner.
    rect->SetAnchorMin(kTopLeft);
    rect->SetAnchorMax(kTopLeft);
    rect->SetPivot(kTopLeft);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
}

}  // namespace

void MGInventory::OnCreate() {
    Initialize();
}

void MGInventory::OnStart() {
    // Only empty links are searched for, so those set by the scene's builder are kept.
    if (!inventoryManager) inventoryManager = engine::FindFirst<MossgateFPS::InventoryManager>(true);
    if (!soundManager) soundManager = engine::FindFirst<MossgateFPS::SoundManager>(true);
}

// Makes the object for a cell and also for an entry, which is why MakeEntry has to strip the slot
// component off again.
SceneObject* MGInventory::MakeCell(engine::Transform* parent) const {
    if (cell) return engine::Instantiate(cell, parent);
    engine::Image* image = engine::UiFactory::MakeImage(
        "Cell", parent, kTopLeft, {0, 0}, {static_cast<float>(cellSize), static_cast<float>(cellSize)},
        normalCellColor);
    image->sceneObject()->AddComponent<GridSlot>();
    engine::UiFactory::MakeText("Text", image->transform(), {0.5f, 0.5f}, {0, 0},
                                {static_cast<float>(cellSize), static_cast<float>(cellSize)}, "", 12,
                                engine::Color::white)
        ->raycastTarget = false;
    return image->sceneObject();
}

GridSlot* MGInventory::AddCell(engine::Transform* parent, int px, int py, const std::string& name) {
    SceneObject* object = MakeCell(parent);
    object->name = name;
    const float side = static_cast<float>(cellSize - padding);
    // With a cell size of 40 and padding 2, cell (1, 2) lands at (42, -78) and is 38 across, which
    // leaves a gap of 2 to its neighbours.
    Place(Rect(object->transform()),
          {static_cast<float>(padding + cellSize * px), static_cast<float>(padding - cellSize * py)},
          {side, side});
    object->transform()->SetLocalScale({1, 1, 1});
    GridSlot* slot = object->GetComponent<GridSlot>();
    // A cell made from the template may lack the slot component.
    if (!slot) slot = object->AddComponent<GridSlot>();
    slot->free = true;
    if (!slot->image) slot->image = object->GetComponent<engine::Image>();
    if (slot->image) slot->image->color = normalCellColor;
    slots.push_back(slot);
    return slot;
}

void MGInventory::Initialize() {
    // A second run would lay another set of cells over the first.
    if (initialized_) return;
    initialized_ = true;
    for (int x = 0; x < column; ++x)
        for (int y = 0; y < row; ++y) {
            // Cells are made column by column, and the free-space searches walk `slots` in that
            // order, so items fill the first column from the top before moving right.
            GridSlot* slot = AddCell(transform(), x, y, std::to_string(x) + "," + std::to_string(y));
            slot->x = x;
            slot->y = y;
        }
    if (lootPanel) {
        for (int a = 0; a < lootRow; ++a)
            for (int b = 0; b < lootColumn; ++b) {
                GridSlot* slot = AddCell(lootPanel, a, b, std::to_string(a) + "," + std::to_string(b));
                slot->isLoot = true;
                slot->x = kLootBase + a;
                slot->y = kLootBase + b;
            }
    }
    for (std::size_t i = 0; i < equipmentPanels.size(); ++i) {
        EquipmentPanel* panel = equipmentPanels[i];
        if (!panel) continue;
        const int base = kPanelBase * static_cast<int>(i + 1);
        for (int c = 0; c < panel->width; ++c)
            for (int r = 0; r < panel->height; ++r) {
                GridSlot* slot =
                    AddCell(panel->transform(), c, r,
                            std::to_string(c + base) + "," + std::to_string(r) + std::to_string(base));
                slot->equipmentPanel = panel;
                // The second panel has base 200, so its cell one to the right of the corner is
                // (201, 200).
                slot->x = base + c;
                slot->y = base + r;
                // The corner cell is where EquipItem puts an item; a panel without one cannot be
                // equipped.
                if (c == 0 && r == 0) panel->mainSlot = slot;
            }
    }
    transform()->SetAsLastSibling();
}

// Null means no cell has that index. The callers rely on this to notice the edge of an area.
GridSlot* MGInventory::FindSlotByIndex(int x, int y) const {
    for (GridSlot* slot : slots)
        if (slot->x == x && slot->y == y) return slot;
    return nullptr;
}

GridSlot* MGInventory::CheckFreeSpaceAtSlot(int x, int y, int width, int height) const {
    for (int i = x; i < x + width; ++i)
        for (int j = y; j < y + height; ++j) {
            const GridSlot* slot = FindSlotByIndex(i, j);
            // A missing cell counts as taken, so a two-wide item tried at the last column is
            // refused.
            if (!slot || !slot->free) return nullptr;
        }
    return FindSlotByIndex(x, y);
}

GridSlot* MGInventory::CheckFreeSpaceForAllSlots(int width, int height) const {
    for (GridSlot* slot : slots) {
        // Ordinary adding must not land in a box's grid, nor in a panel whose item type has not
        // been checked.
        if (slot->isLoot || slot->equipmentPanel) continue;
        if (CheckFreeSpaceAtSlot(slot->x, slot->y, width, height)) return slot;
    }
    return nullptr;
}

GridSlot* MGInventory::CheckFreeSpaceForAllSlotsLoot(int width, int height) const {
    for (GridSlot* slot : slots) {
        if (!slot->isLoot) continue;
        if (CheckFreeSpaceAtSlot(slot->x, slot->y, width, height)) return slot;
    }
    return nullptr;
}

void MGInventory::MarkSlots(int x, int y, int width, int height, bool isFree) {
    for (int i = x; i < x + width; ++i)
        for (int j = y; j < y + height; ++j) {
            GridSlot* slot = FindSlotByIndex(i, j);
            // Parts of the rectangle outside the area are skipped, so an item larger than its
            // panel marks just the cells that exist.
            if (!slot) continue;
            slot->free = isFree;
            if (slot->image) slot->image->color = isFree ? normalCellColor : hoveredCellColor;
        }
}

// Repaints from the `free` flags, which undoes the tints of the two hover methods below; those
// change colours but never the flags.
void MGInventory::DrawRegularSlotsColors() {
    for (GridSlot* slot : slots)
        if (slot->image) slot->image->color = slot->free ? normalCellColor : hoveredCellColor;
}

void MGInventory::DrawColorsForHoveredSlots(int x, int y, int width, int height) {
    for (int i = x; i < x + width; ++i)
        for (int j = y; j < y + height; ++j)
            if (GridSlot* slot = FindSlotByIndex(i, j); slot && slot->image)
                slot->image->color = slot->free ? hoveredCellColor : blockedCellColor;
}

// Ignores `free`, so taken cells under the dragged item do not turn to the blocked colour.
void MGInventory::DrawColorForStackableHoveredSlots(int x, int y, int width, int height) {
    for (int i = x; i < x + width; ++i)
        for (int j = y; j < y + height; ++j)
            if (GridSlot* slot = FindSlotByIndex(i, j); slot && slot->image)
                slot->image->color = hoveredCellColor;
}

InventoryItem* MGInventory::MakeEntry(Item* item, GridSlot* at, engine::Transform* parent) {
    SceneObject* object = MakeCell(parent);
    object->name = item->title;
    // Removed at once, so that the entry's object is not taken for a cell later in the same frame.
    if (GridSlot* leftover = object->GetComponent<GridSlot>()) engine::DestroyImmediate(leftover);
    auto* entry = object->AddComponent<InventoryItem>();
    const RectTransform* cellRect = Rect(at);
    const Vector2 position = cellRect ? cellRect->anchoredPosition() : Vector2();
    // An entry covers its cells and the gaps between them: at cell size 40 and padding 2, two
    // cells make 78, which is 38 + 2 + 38.
    Place(Rect(object->transform()), position,
          {static_cast<float>(cellSize * item->width - padding),
           static_cast<float>(cellSize * item->height - padding)});
    entry->finalPosition = position;
    if (auto* image = object->GetComponent<engine::Image>()) {
        image->sprite = item->icon;
        entry->image = image;
    }
    entry->x = at->x;
    entry->y = at->y;
    entry->width = item->width;
    entry->height = item->height;
    entry->item = item;
    entry->inventory = this;
    object->AddComponent<TooltipPointer>()->item = item;
    MarkSlots(at->x, at->y, item->width, item->height, false);
    inventoryItems.push_back(entry);
    // The item's own object is hidden under the inventory while the entry stands for it. A loot
    // item thus leaves its box's object for now, and SettleLootBox puts it back.
    item->transform()->SetParent(transform(), true);
    item->sceneObject()->SetActive(false);
    return entry;
}

void MGInventory::FinishAdd(InventoryItem* entry, GridSlot* at) {
    Item* item = entry->item.get();
    if (at->equipmentPanel) {
        // Restored straight into a panel: that panel holds it, as it did when saved.
        EquipmentPanel* panel = at->equipmentPanel;
        if (!panel->equipedItem) panel->equipedItem = item;
        entry->myEquipmentPanel = panel;
    } else if (autoEquipItems && !at->isLoot) {
        // Loot stays in the loot grid until the player moves it.
        for (EquipmentPanel* panel : equipmentPanels) {
            if (!panel || panel->allowedItemType != item->type || panel->equipedItem) continue;
            // EquipItem overwrites the entry's position, so the old one is saved first. Without
            // freeing it below, the main grid would keep cells taken by an item that has moved to
            // a panel.
            const int fromX = entry->x;
            const int fromY = entry->y;
            EquipItem(panel, entry);
            entry->myEquipmentPanel = panel;
            MarkSlots(fromX, fromY, item->width, item->height, true);
            break;
        }
    }
    // Raised last, so listeners see the entry in its final place.
    onInventoryItemAdd.Invoke();
}

// On false the item is untouched and still the caller's, lying where it was.
bool MGInventory::AddItem(Item* item) {
    if (!item) return false;
    GridSlot* at = CheckFreeSpaceForAllSlots(item->width, item->height);
    if (!at) {
        engine::Log::Info("Not enough space to pickup item");
        return false;
    }
    InventoryItem* entry = MakeEntry(item, at, transform());
    // The image may carry the cell's tint; white lets the icon show its own colours.
    if (entry->image) entry->image->color = engine::Color::white;
    FinishAdd(entry, at);
    return true;
}

bool MGInventory::AddItem(Item* item, int x, int y) {
    if (!item) return false;
    GridSlot* at = CheckFreeSpaceAtSlot(x, y, item->width, item->height);
    if (!at) return false;
    // The entry goes under the cell's own parent, the grid, panel or loot area, because its
    // position is copied from the cell and is measured from that parent.
    InventoryItem* entry = MakeEntry(item, at, at->transform()->parent());
    FinishAdd(entry, at);
    return true;
}

// Takes the panel's cells but does not free the ones the entry came from; that is left to the
// caller, as in FinishAdd. The rectangle is not moved here, only `finalPosition` is set.
void MGInventory::EquipItem(EquipmentPanel* panel, InventoryItem* entry) {
    if (!panel || !entry || !panel->mainSlot) return;
    GridSlot* main = panel->mainSlot;
    entry->transform()->SetParent(main->transform()->parent(), false);
    if (const RectTransform* rect = Rect(main)) entry->finalPosition = rect->anchoredPosition();
    entry->x = main->x;
    entry->y = main->y;
    MarkSlots(entry->x, entry->y, entry->width, entry->height, false);
    panel->equipedItem = entry->item.get();
}

InventoryItem* MGInventory::FindEntry(const Item* item) const {
    for (InventoryItem* entry : inventoryItems)
        if (entry->item.get() == item) return entry;
    return nullptr;
}

void MGInventory::ClearPanelOf(const Item* item) {
    for (EquipmentPanel* panel : equipmentPanels)
        if (panel && item && panel->equipedItem.get() == item) panel->equipedItem = nullptr;
}

// Common end of an entry: its panel, list place, object and cells are given up. The item is left
// alone and no signal is raised, so each caller decides what becomes of it. The position is copied
// first so that freeing the cells does not depend on the entry being alive.
void MGInventory::TakeOut(InventoryItem* entry) {
    const int x = entry->x;
    const int y = entry->y;
    const int width = entry->width;
    const int height = entry->height;
    ClearPanelOf(entry->item.get());
    std::erase(inventoryItems, entry);
    engine::Destroy(entry->sceneObject());
    MarkSlots(x, y, width, height, true);
}

// Compares addresses without reading through `entry`, so a pointer to an entry already gone gives
// false.
bool MGInventory::Holds(const InventoryItem* entry) const {
    return entry && std::find(inventoryItems.begin(), inventoryItems.end(), entry) != inventoryItems.end();
}

void MGInventory::RemoveItem(InventoryItem* entry) {
    // A use event may already have removed the entry; the second removal then does nothing.
    if (!Holds(entry)) return;
    // Fetched before TakeOut, which destroys the entry that leads to it.
    Item* item = entry->item.get();
    TakeOut(entry);
    if (item) engine::Destroy(item->sceneObject());
    onInventoryItemRemove.Invoke();
}

// Drops the entry but keeps the item object, silently, for SettleLootBox to hand back to the box.
void MGInventory::RemoveInventoryItem(InventoryItem* entry) {
    if (!Holds(entry)) return;
    TakeOut(entry);
}

void MGInventory::DropItem(InventoryItem* entry) {
    if (!Holds(entry)) return;
    if (Item* item = entry->item.get()) {
        item->sceneObject()->SetActive(true);
        engine::Transform* it = item->transform();
        // Detached before the entry goes, so the item lives on in the world. With no `player` set
        // it keeps its current position. The whole stack is dropped as one object.
        it->SetParent(nullptr, true);
        if (player) it->SetPosition(player->position() + player->forward() * distanceAwayFromPlayerToDrop);
    }
    TakeOut(entry);
    onInventoryItemDrop.Invoke();
}

void MGInventory::UseItem(InventoryItem* entry, bool closeInventory) {
    if (!entry) return;
    Item* item = entry->item.get();
    if (!item) return;
    engine::Log::Info("Use item " + item->title);
    // Runs while the item still exists, since the last one of a stack is destroyed below.
    item->onUseEvent.Invoke();
    if (item->stackable && item->stackSize > 1)
        --item->stackSize;
    else
        RemoveItem(entry);
    // Only the request is cleared here; the manager closes the screen from it.
    if (closeInventory) MossgateFPS::InventoryManager::showInventory = false;
}

void MGInventory::SubstractStack(InventoryItem* entry) {
    if (!entry) return;
    Item* item = entry->item.get();
    if (!item || !item->stackable || item->stackSize <= 1) return;
    // Room is checked before the copy is made. If AddItem failed at the end, half the stack would
    // be left on an object outside the inventory.
    if (!CheckFreeSpaceForAllSlots(entry->width, entry->height)) return;
    if (!item->madeFrom) {
        engine::Log::Warning("Item " + item->title + " has no template to split its stack from");
        return;
    }
    SceneObject* copy = engine::Instantiate(item->madeFrom);
    Item* clone = copy ? copy->GetComponent<Item>() : nullptr;
    if (!clone) {
        if (copy) engine::Destroy(copy);
        return;
    }
    // An odd count gives the larger part to the new stack: 5 leaves 2 here and puts 3 on the
    // clone. With at least 2 to split, neither side is empty.
    const int count = item->stackSize;
    const int kept = count / 2;
    copy->name = item->sceneObject()->name;
    // Without its template the new stack could not be split again.
    clone->madeFrom = item->madeFrom;
    clone->stackSize = count - kept;
    item->stackSize = kept;
    AddItem(clone);
}

void MGInventory::AutoStack(InventoryItem* entry) {
    if (!entry || !entry->item) return;
    Item* own = entry->item.get();
    std::vector<InventoryItem*> same;
    // Matches are gathered first because RemoveItem below erases from `inventoryItems`, which
    // would break a loop over it.
    for (InventoryItem* other : inventoryItems)
        if (other != entry && other->item && other->item->id == own->id) same.push_back(other);
    for (InventoryItem* other : same) {
        if (own->stackSize == own->maxStackSize) break;
        const int theirs = other->item->stackSize;
        // Stacks merge whole or not at all. With a maximum of 30 and 20 held, a stack of 15 is
        // passed over, but a later one of 10 still fits and fills it.
        if (own->maxStackSize < own->stackSize + theirs) continue;
        // Their count was read and added before RemoveItem destroys the other item.
        own->stackSize += theirs;
        if (soundManager) soundManager->Click();
        RemoveItem(other);
    }
}

bool MGInventory::CheckIfItemExist(const std::string& title) const {
    return std::any_of(inventoryItems.begin(), inventoryItems.end(),
                       [&](const InventoryItem* e) { return e->item && e->item->title == title; });
}

void MGInventory::SearchLootBox(LootBox* box) {
    if (!box) return;
    // Another search (or the same box again) first puts back what the last one left in the grid.
    if (activeLootBox) SettleLootBox();
    if (inventoryManager) inventoryManager->mode = MossgateFPS::InventoryManager::ActiveMode::loot;
    MossgateFPS::InventoryManager::showInventory = true;
    // The request was switched on above because OnFrame settles an active box as soon as it finds
    // the request off.
    activeLootBox = box;
    AddItemsToLoot(box->lootBoxItems);
    lootUnshown_.clear();
    // Runs after the adding, when an item without an entry is one the grid had no room for. These
    // are remembered so that settling does not lose them.
    for (Item* item : box->lootBoxItems)
        if (item && !FindEntry(item)) lootUnshown_.emplace_back(item);
}

void MGInventory::AddItemsToLoot(const std::vector<Item*>& list) {
    for (Item* item : list) {
        if (!item) continue;
        // An item that does not fit is passed over, and a smaller one after it may still find
        // room.
        if (GridSlot* at = CheckFreeSpaceForAllSlotsLoot(item->width, item->height))
            AddItem(item, at->x, at->y);
    }
}

std::vector<InventoryItem*> MGInventory::FindItemsLeftInLoot() const {
    std::vector<InventoryItem*> left;
    // Where an entry's corner lies decides whose it is: once moved to the main grid or a panel it
    // has another index and counts as taken by the player.
    for (InventoryItem* entry : inventoryItems)
        if (const GridSlot* slot = FindSlotByIndex(entry->x, entry->y); slot && slot->isLoot)
            left.push_back(entry);
    return left;
}

void MGInventory::OnFrame() {
    auto& ammo = MGFPSInventoryExtended::ammoItems;
    // Rebuilt from nothing each frame, so entries removed since the last one drop out.
    ammo.clear();
    for (InventoryItem* entry : inventoryItems)
        if (entry->item && entry->item->type == "Ammo") ammo.push_back(entry);
    if (MossgateFPS::InventoryManager::showInventory || !activeLootBox) return;
    SettleLootBox();
}

// Callers make sure a box is active. Items are collected while their entries still exist, then the
// entries go, then the items move back under the box.
void MGInventory::SettleLootBox() {
    LootBox* box = activeLootBox;
    const std::vector<InventoryItem*> left = FindItemsLeftInLoot();
    // What is still on loot cells, then what the loot grid had no room for, stays in the box.
    std::vector<Item*> kept;
    for (InventoryItem* entry : left)
        if (entry->item) kept.push_back(entry->item.get());
    // An item that gained an entry since the search now belongs to the inventory, and one already
    // collected must not be listed twice.
    for (const engine::Ref<Item>& item : lootUnshown_)
        if (item && !FindEntry(item.get()) && std::find(kept.begin(), kept.end(), item.get()) == kept.end())
            kept.push_back(item.get());
    for (InventoryItem* entry : left) RemoveInventoryItem(entry);
    for (Item* item : kept) item->transform()->SetParent(box->transform(), false);
    // Replacing the list is what removes taken items from the box. Of 5 items with 4 shown and 2
    // of those taken, the 2 left and the 1 without room make a new list of 3.
    box->lootBoxItems = kept;
    lootUnshown_.clear();
    // Clearing this makes settling happen once per search instead of on every frame with the
    // screen closed.
    activeLootBox = nullptr;
}

}  // namespace MGInventory
