#pragma once
// The grid inventory: a main grid of square cells, equipment panels beside it and a loot grid for a
// searched box, all in one cell coordinate space (panels from 100, loot from 9000). Items of one or
// more cells are added, equipped, split, merged, used, dropped and removed here; while an item is in
// the inventory its world object lives on, inactive, under the inventory.
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/ui/Signal.h"

namespace engine {
class RectTransform;
class SceneObject;
class Transform;
}  // namespace engine

namespace MossgateFPS {
class InventoryManager;
class SoundManager;
}  // namespace MossgateFPS

namespace MGInventory {

class EquipmentPanel;
class GridSlot;
class InventoryItem;
class Item;
class LootBox;

class MGInventory : public engine::Component {
  public:
    using OnInventoryItemAdd = engine::Signal<>;
    using OnInventoryItemDrop = engine::Signal<>;
    using OnInventoryItemRemove = engine::Signal<>;

    OnInventoryItemAdd onInventoryItemAdd;
    OnInventoryItemDrop onInventoryItemDrop;
    OnInventoryItemRemove onInventoryItemRemove;
    std::vector<InventoryItem*> inventoryItems;
    std::vector<EquipmentPanel*> equipmentPanels;
    engine::Component* inventoryInteractionPanel = nullptr;
    bool dragItemOutsideToDrop = false;
    engine::Transform* player = nullptr;
    engine::Ref<engine::Transform> levelPoint;
    float distanceAwayFromPlayerToDrop = 1;
    bool autoEquipItems = true;
    // A cell: an image with a GridSlot and one child text. Without one a plain cell is made.
    engine::Template cell;
    int cellSize = 70;
    int padding = 0;
    int column = 5;
    int row = 4;
    int lootColumn = 4;
    int lootRow = 4;
    std::vector<GridSlot*> slots;
    engine::Color normalCellColor{1, 1, 1, 0.25f};
    engine::Color hoveredCellColor{1, 1, 1, 0.5f};
    engine::Color blockedCellColor{1, 0.3f, 0.3f, 0.5f};
    engine::RectTransform* lootPanel = nullptr;
    LootBox* activeLootBox = nullptr;
    MossgateFPS::InventoryManager* inventoryManager = nullptr;
    MossgateFPS::SoundManager* soundManager = nullptr;

    // Builds every cell of the three grids; runs once when the inventory wakes.
    void Initialize();
    // Into the first free area of the main grid; false (and a log line) when there is none.
    bool AddItem(Item* item);
    // At cell (x, y) of any grid; false when that area is missing or taken.
    bool AddItem(Item* item, int x, int y);
    void RemoveItem(InventoryItem* entry);
    void RemoveInventoryItem(InventoryItem* entry);
    void DropItem(InventoryItem* entry);
    void UseItem(InventoryItem* entry, bool closeInventory);
    void EquipItem(EquipmentPanel* panel, InventoryItem* entry);
    void SubstractStack(InventoryItem* entry);
    void AutoStack(InventoryItem* entry);
    bool CheckIfItemExist(const std::string& title) const;
    void SearchLootBox(LootBox* box);
    void AddItemsToLoot(const std::vector<Item*>& list);
    std::vector<InventoryItem*> FindItemsLeftInLoot() const;
    // Gives the searched box back what is left on the loot cells and what had no room there; done
    // when the inventory closes.
    void SettleLootBox();

    GridSlot* FindSlotByIndex(int x, int y) const;
    GridSlot* CheckFreeSpaceAtSlot(int x, int y, int width, int height) const;
    GridSlot* CheckFreeSpaceForAllSlots(int width, int height) const;
    GridSlot* CheckFreeSpaceForAllSlotsLoot(int width, int height) const;
    void MarkSlots(int x, int y, int width, int height, bool isFree);
    void DrawRegularSlotsColors();
    void DrawColorsForHoveredSlots(int x, int y, int width, int height);
    void DrawColorForStackableHoveredSlots(int x, int y, int width, int height);

    // The entry standing for `item`, or none.
    InventoryItem* FindEntry(const Item* item) const;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    std::string TypeName() const override { return "MGInventory"; }

  private:
    engine::SceneObject* MakeCell(engine::Transform* parent) const;
    GridSlot* AddCell(engine::Transform* parent, int px, int py, const std::string& name);
    InventoryItem* MakeEntry(Item* item, GridSlot* at, engine::Transform* parent);
    // Auto-equip, or the panel the area at (x, y) belongs to, then the add event.
    void FinishAdd(InventoryItem* entry, GridSlot* at);
    // Takes the entry out of the list and any panel holding its item, frees its area and destroys it.
    void TakeOut(InventoryItem* entry);
    void ClearPanelOf(const Item* item);
    bool Holds(const InventoryItem* entry) const;
    bool initialized_ = false;
    // The searched box's items that found no loot cell.
    std::vector<engine::Ref<Item>> lootUnshown_;
};

}  // namespace MGInventory
