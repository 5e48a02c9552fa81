// The grid inventory: where items land, panels and their events, splitting and merging stacks,
// removals, loot and the lookups weapons and building use.
#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "kits/shooter/inventory/EquipmentPanel.h"
#include "kits/shooter/inventory/GridSlot.h"
#include "kits/shooter/inventory/InventoryCanvas.h"
#include "kits/shooter/inventory/InventoryItem.h"
#include "kits/shooter/inventory/InventoryManager.h"
#include "kits/shooter/inventory/Item.h"
#include "kits/shooter/inventory/LootBox.h"
#include "kits/shooter/inventory/MGFPSInventoryExtended.h"
#include "kits/shooter/inventory/MGInventory.h"
#include "kits/shooter/weapons/Weapon.h"
#include "kits/shooter/weapons/WeaponManager.h"
#include "tests/kits/shooter/RangeTest.h"

using namespace engine;
using namespace MossgateFPS;
using MGInventory::EquipmentPanel;
using MGInventory::InventoryItem;
using MGInventory::Item;
using MGInventory::MGFPSInventoryExtended;

namespace {

// Checks how the grid inventory places, finds and gives up items, by adding hand-made items and
// reading back their entries, cells and panels. Main cells, equipment panels and loot cells are
// told apart by coordinate ranges alone, so an entry's x and y say where it lies. Cells and panels
// change within the call, while panel events and the hiding of a weapon follow a frame later,
// which is why many checks come in pairs around a frame. The fixture empties the grid first, so
// the expected positions start from the first cell.
class Grid : public kit_test::RangeTest {
  public:
    Grid() {
        inventory = FindFirst<MGInventory::MGInventory>(true);
        if (!inventory) inventory = MGInventory::BuildInventoryCanvas(Player()).inventory;
        app.Frames(1);
        // The range gives a bottle of water at the start; these tests begin with an empty grid.
        while (!inventory->inventoryItems.empty()) inventory->RemoveItem(inventory->inventoryItems.front());
        app.Frames(1);
    }

    // Makes a loose item in the world without adding it to the inventory. Width and height are in
    // cells, and the default type has no equipment panel, so such an item lands in the main grid.
    Item* MakeItem(const std::string& title, int id, int width, int height,
                   const std::string& type = "Misc") {
        SceneObject* object = SceneObject::Create(title);
        object->tag = "Item";
        auto* item = object->AddComponent<Item>();
        item->title = title;
        item->id = id;
        item->width = width;
        item->height = height;
        item->type = type;
        return item;
    }

    // One cell in size, so a stack's count never affects the room it takes.
    Item* Stack(const std::string& title, int id, int count, int max = 100) {
        Item* item = MakeItem(title, id, 1, 1, "Ammo");
        item->stackable = true;
        item->stackSize = count;
        item->maxStackSize = max;
        return item;
    }

    // Null when the item has no entry, which is how the tests tell that an item was removed,
    // merged away or refused.
    InventoryItem* EntryOf(const Item* item) const { return inventory->FindEntry(item); }

    MGInventory::MGInventory* inventory = nullptr;
};

TEST_F(Grid, ItemsFillColumnByColumnThenReportNoRoom) {
    // The grid is five cells wide and four high. The search goes down a column before moving
    // right, so 2x2 crates land at y 0 and 2 of column 0, then the same in column 2.
    const std::pair<int, int> expected[] = {{0, 0}, {0, 2}, {2, 0}, {2, 2}};
    for (const auto& [x, y] : expected) {
        Item* box = MakeItem("Crate", 50, 2, 2);
        ASSERT_TRUE(inventory->AddItem(box));
        EXPECT_EQ(EntryOf(box)->x, x);
        EXPECT_EQ(EntryOf(box)->y, y);
        // A carried item is switched off and hung under the inventory; the refused one below stays
        // active in the world.
        EXPECT_FALSE(box->sceneObject()->activeSelf());
        EXPECT_EQ(box->transform()->parent(), inventory->transform());
    }
    Item* extra = MakeItem("Crate", 50, 2, 2);
    EXPECT_FALSE(inventory->AddItem(extra));
    EXPECT_TRUE(app.log().Contains("Not enough space to pickup item"));
    EXPECT_TRUE(extra->sceneObject()->activeSelf());
    // Four crates fill columns 0 to 3. Column 4 is one cell wide, too narrow for a fifth crate but
    // enough for a bolt at its top.
    Item* small = MakeItem("Bolt", 51, 1, 1);
    ASSERT_TRUE(inventory->AddItem(small));
    EXPECT_EQ(EntryOf(small)->x, 4);
    EXPECT_EQ(EntryOf(small)->y, 0);
}

TEST_F(Grid, CellsShareOneCoordinateSpaceWithThePanels) {
    // 20 main cells, the 4x4 loot grid, five weapon panels of two and a knife panel of one.
    EXPECT_EQ(inventory->slots.size(), 20u + 16 + 5 * 2 + 1);
    EquipmentPanel* first = inventory->equipmentPanels[0];
    ASSERT_NE(first->mainSlot, nullptr);
    EXPECT_EQ(first->mainSlot->sceneObject()->name, "100,0100");
    EXPECT_EQ(first->mainSlot->x, 100);
    // Panel coordinates start at 100 and go up by 100, so the sixth panel, index 5, begins at 600.
    EXPECT_EQ(inventory->equipmentPanels[5]->mainSlot->x, 600);
    EXPECT_EQ(inventory->FindSlotByIndex(4, 3)->sceneObject()->name, "4,3");
    EXPECT_EQ(inventory->FindSlotByIndex(5, 0), nullptr);
    // An area running off the grid is never free.
    EXPECT_EQ(inventory->CheckFreeSpaceAtSlot(4, 0, 2, 1), nullptr);
    // A weapon panel is two cells wide and one high: two cells fit, while the three asked for next
    // run off it.
    EXPECT_EQ(inventory->CheckFreeSpaceAtSlot(100, 100, 2, 1), first->mainSlot);
    EXPECT_EQ(inventory->CheckFreeSpaceAtSlot(100, 100, 3, 1), nullptr);
}

TEST_F(Grid, AddingAtACellTestsThatArea) {
    Item* a = MakeItem("Crate", 50, 2, 2);
    ASSERT_TRUE(inventory->AddItem(a, 3, 2));
    EXPECT_EQ(EntryOf(a)->x, 3);
    // A 2x2 crate at 3,2 covers x 3 to 4 and y 2 to 3, so this is its far corner. The next crate
    // at 2,1 would share the cell 3,2 with it.
    EXPECT_FALSE(inventory->FindSlotByIndex(4, 3)->free);
    EXPECT_FALSE(inventory->AddItem(MakeItem("Crate", 50, 2, 2), 2, 1));  // overlaps
    EXPECT_FALSE(inventory->AddItem(MakeItem("Crate", 50, 2, 2), 4, 0));  // runs off the grid
    EXPECT_FALSE(inventory->AddItem(MakeItem("Crate", 50, 1, 1), 7, 7));  // no such cell
    // A weapon restored into the third panel stays in it.
    Item* pistol = MakeItem("Pistol", 2, 2, 1, "Weapon");
    // Coordinates of 300 name the third panel. The first two are empty, so a given cell wins over
    // the first free panel.
    ASSERT_TRUE(inventory->AddItem(pistol, 300, 300));
    EXPECT_EQ(inventory->equipmentPanels[2]->equipedItem.get(), pistol);
    EXPECT_EQ(inventory->equipmentPanels[0]->equipedItem.get(), nullptr);
}

TEST_F(Grid, AWeaponGoesIntoTheFirstFreePanelOfItsTypeAndItsEventsFollowAFrameLater) {
    EquipmentPanel* first = inventory->equipmentPanels[0];
    int equipped = 0;
    int removed = 0;
    first->onItemEquip.AddListener([&] { ++equipped; });
    first->onItemRemove.AddListener([&] { ++removed; });

    Item* rifle = MakeItem("Rifle", 1, 2, 1, "Weapon");
    ASSERT_TRUE(inventory->AddItem(rifle));
    InventoryItem* entry = EntryOf(rifle);
    EXPECT_EQ(first->equipedItem.get(), rifle);
    EXPECT_EQ(entry->myEquipmentPanel, first);
    // The entry takes the panel's coordinate, and the first main cell stays free: an equipped
    // weapon uses no room in the grid.
    EXPECT_EQ(entry->x, 100);
    EXPECT_TRUE(inventory->FindSlotByIndex(0, 0)->free);
    EXPECT_FALSE(first->mainSlot->free);
    EXPECT_EQ(equipped, 0);
    app.Frames(1);
    EXPECT_EQ(equipped, 1);

    Item* knife = MakeItem("Knife", 6, 1, 1, "Melee");
    ASSERT_TRUE(inventory->AddItem(knife));
    EXPECT_EQ(inventory->equipmentPanels[5]->equipedItem.get(), knife);
    Item* pistol = MakeItem("Pistol", 2, 2, 1, "Weapon");
    ASSERT_TRUE(inventory->AddItem(pistol));
    // The rifle holds panel 0, so the next weapon of the same type moves on to panel 1.
    EXPECT_EQ(inventory->equipmentPanels[1]->equipedItem.get(), pistol);

    // A weapon in the hands goes away the frame after its item left the panel.
    auto* manager = FindFirst<WeaponManager>(true);
    if (!manager) manager = SceneObject::Find("Sway")->AddComponent<WeaponManager>();
    Weapon* gun = manager->activeWeapon;
    // The weapon in hand and the item are matched by name. If no rifle is out, a bare weapon with
    // that name stands in, so the test does not depend on whether equipping has already drawn one.
    if (!gun || gun->weaponName != "Rifle") {
        gun = SceneObject::Create("Rifle", SceneObject::Find("Sway")->transform())->AddComponent<Weapon>();
        gun->weaponName = "Rifle";
        manager->activeWeapon = gun;
    }
    inventory->RemoveItem(entry);
    EXPECT_EQ(first->equipedItem.get(), nullptr);
    EXPECT_TRUE(first->mainSlot->free);
    // The panel is empty at once, but the weapon stays in the hands until the next frame.
    EXPECT_TRUE(gun->sceneObject()->activeSelf());
    app.Frames(1);
    EXPECT_EQ(removed, 1);
    EXPECT_FALSE(gun->sceneObject()->activeSelf());
    EXPECT_EQ(manager->activeWeapon, nullptr);
    EXPECT_FALSE(inventory->CheckIfItemExist("Rifle"));
    EXPECT_TRUE(inventory->CheckIfItemExist("Pistol"));
}

TEST_F(Grid, EveryRemovalClearsThePanelHoldingTheItem) {
    Item* rifle = MakeItem("Rifle", 1, 2, 1, "Weapon");
    Item* pistol = MakeItem("Pistol", 2, 2, 1, "Weapon");
    Item* sniper = MakeItem("Sniper", 4, 2, 1, "Weapon");
    // The weapons fill panels 0, 1 and 2 in this order, and the loop further down checks those
    // three.
    for (Item* item : {rifle, pistol, sniper}) ASSERT_TRUE(inventory->AddItem(item));
    int drops = 0;
    int removals = 0;
    inventory->onInventoryItemDrop.AddListener([&] { ++drops; });
    inventory->onInventoryItemRemove.AddListener([&] { ++removals; });

    // Three different ways out of the inventory, one for each weapon. All must clear the panel,
    // but they differ in what becomes of the item.
    inventory->RemoveInventoryItem(EntryOf(rifle));
    inventory->DropItem(EntryOf(pistol));
    inventory->RemoveItem(EntryOf(sniper));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(inventory->equipmentPanels[static_cast<std::size_t>(i)]->equipedItem.get(), nullptr) << i;
        EXPECT_TRUE(inventory->equipmentPanels[static_cast<std::size_t>(i)]->mainSlot->free) << i;
    }
    EXPECT_TRUE(inventory->inventoryItems.empty());
    // Three removals raise one drop event and one remove event between them, so one of the ways
    // raises neither.
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(removals, 1);
    // The dropped item is back in the world a metre in front of the player's view; the removed
    // entry's item lives on inactive; the removed item is gone.
    EXPECT_TRUE(pistol->sceneObject()->activeSelf());
    EXPECT_EQ(pistol->transform()->parent(), nullptr);
    const Transform* view = inventory->player;
    const Vector3 ahead = view->position() + view->forward();
    EXPECT_LT((pistol->transform()->position() - ahead).magnitude(), 1e-4f);
    // References are taken before the frame in which the removed item goes away. They can be asked
    // afterwards whether the item still exists, which the raw pointer cannot.
    Ref<Item> gone(sniper);
    Ref<Item> kept(rifle);
    app.Frames(1);
    EXPECT_FALSE(gone);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(rifle->sceneObject()->activeSelf());
    // Removing an entry twice is harmless.
    inventory->DropItem(nullptr);
}

TEST_F(Grid, SplittingAStackHalvesItWithTheOddOneInTheNewEntry) {
    // The maker captures the fixture, so the template must not be used to build anything after the
    // test is over.
    Template shells = Template::Define("Shells", [this] { return Stack("Shells", 13, 1)->sceneObject(); });
    struct Case {
        int count;
        int kept;
        int split;
    };
    // The old stack keeps half, rounded down: 5 keeps 2 and gives 3, 4 gives 2 and 2. A single
    // item would keep none by that rule, so it is not split at all.
    for (const Case c : {Case{5, 2, 3}, Case{4, 2, 2}, Case{1, 1, 0}}) {
        SceneObject* object = Instantiate(shells);
        Item* item = object->GetComponent<Item>();
        item->madeFrom = shells;
        item->stackSize = c.count;
        ASSERT_TRUE(inventory->AddItem(item));
        // Entries from earlier cases stay in the grid, so the count is read afresh for every case.
        const std::size_t before = inventory->inventoryItems.size();
        inventory->SubstractStack(EntryOf(item));
        EXPECT_EQ(item->stackSize, c.kept) << c.count;
        if (c.split == 0) {
            EXPECT_EQ(inventory->inventoryItems.size(), before);
            continue;
        }
        ASSERT_EQ(inventory->inventoryItems.size(), before + 1) << c.count;
        // The new entry is added at the end of the list.
        Item* clone = inventory->inventoryItems.back()->item.get();
        EXPECT_EQ(clone->stackSize, c.split);
        EXPECT_EQ(clone->sceneObject()->name, object->name);
        EXPECT_FALSE(clone->sceneObject()->activeSelf());
        EXPECT_FALSE(item->sceneObject()->activeSelf());
    }
}

TEST_F(Grid, MergingStacksStopsAtTheLargestStack) {
    Item* own = Stack("Rifle ammo", 11, 10, 60);
    Item* a = Stack("Rifle ammo", 11, 30, 60);
    Item* b = Stack("Rifle ammo", 11, 50, 60);
    Item* c = Stack("Rifle ammo", 11, 20, 60);
    Item* other = Stack("Shells", 13, 5, 60);
    for (Item* item : {own, a, b, c, other}) ASSERT_TRUE(inventory->AddItem(item));
    // Starting at 10, the 30 fits and makes 40. The 50 would make 90, over the limit of 60, so it
    // is passed over whole, and the search goes on to the 20, which makes exactly 60. The shells
    // have another id and are left alone.
    inventory->AutoStack(EntryOf(own));
    EXPECT_EQ(own->stackSize, 60);
    EXPECT_EQ(EntryOf(a), nullptr);
    EXPECT_NE(EntryOf(b), nullptr);
    EXPECT_EQ(EntryOf(c), nullptr);
    EXPECT_NE(EntryOf(other), nullptr);
}

TEST_F(Grid, UsingAnItemSpendsOneOfItsStack) {
    Item* medkit = Stack("Medkit", 30, 2);
    medkit->type = "Consumable";
    int uses = 0;
    medkit->onUseEvent.AddListener([&] { ++uses; });
    ASSERT_TRUE(inventory->AddItem(medkit));
    InventoryManager::showInventory = true;
    // The second argument says whether using the item also closes the inventory: false leaves it
    // open, true closes it.
    inventory->UseItem(EntryOf(medkit), false);
    EXPECT_EQ(medkit->stackSize, 1);
    EXPECT_TRUE(InventoryManager::showInventory);
    inventory->UseItem(EntryOf(medkit), true);
    // Using the last one takes the entry out as well, yet the use event still fires for it, which
    // makes two uses.
    EXPECT_EQ(EntryOf(medkit), nullptr);
    EXPECT_FALSE(InventoryManager::showInventory);
    EXPECT_EQ(uses, 2);
    EXPECT_TRUE(app.log().Contains("Use item Medkit"));

    Item* grenades = Stack("Grenade", 16, 2);
    grenades->type = "Throwable";
    ASSERT_TRUE(inventory->AddItem(grenades));
    MGFPSInventoryExtended::UseGrenade(inventory);
    EXPECT_EQ(grenades->stackSize, 1);
    MGFPSInventoryExtended::UseGrenade(inventory);
    EXPECT_FALSE(inventory->CheckIfItemExist("Grenade"));
    // No grenade is left, so this call must simply come back without doing anything.
    MGFPSInventoryExtended::UseGrenade(inventory);
}

TEST_F(Grid, AmmunitionAndBuildingLookupsCountEntries) {
    Item* a = Stack("Rifle ammo", 11, 30);
    Item* b = Stack("Rifle ammo", 11, 5);
    Item* plank = MakeItem("Plank", 40, 1, 1);
    for (Item* item : {a, b, plank}) ASSERT_TRUE(inventory->AddItem(item));
    // The shared list of ammunition entries is read only after a frame has run since the items
    // were added.
    app.Frames(1);
    ASSERT_EQ(MGFPSInventoryExtended::ammoItems.size(), 2u);
    EXPECT_EQ(MGFPSInventoryExtended::ammoItems[0]->item.get(), a);

    // Serves only as the kind to search for. It is never added, so it does not count as a third
    // entry.
    SceneObject* ammoKind = Stack("Rifle ammo", 11, 1)->sceneObject();
    auto two = MGFPSInventoryExtended::SearchItemWithCount(inventory, ammoKind, 2);
    ASSERT_TRUE(two);
    // The stacks hold 35 rounds, but the search counts entries, so two is the most it can find.
    EXPECT_EQ(two->size(), 2u);
    // With too few entries the result is empty, not a shorter list.
    EXPECT_FALSE(MGFPSInventoryExtended::SearchItemWithCount(inventory, ammoKind, 3));
    auto both =
        MGFPSInventoryExtended::SearchItemsForBuilding(inventory, {ammoKind, plank->sceneObject()}, {1, 1});
    ASSERT_TRUE(both);
    EXPECT_EQ(both->size(), 2u);
    // Two kinds with one amount do not pair up, so the search gives nothing.
    EXPECT_FALSE(
        MGFPSInventoryExtended::SearchItemsForBuilding(inventory, {ammoKind, plank->sceneObject()}, {1}));
    // The ammunition is there, but one plank cannot cover two. A single kind falling short fails
    // the whole search.
    EXPECT_FALSE(
        MGFPSInventoryExtended::SearchItemsForBuilding(inventory, {ammoKind, plank->sceneObject()}, {1, 2}));
}

TEST_F(Grid, ALootBoxKeepsWhatThePlayerLeftAndWhatHadNoRoom) {
    // The scene's inventory has no loot grid; this one does.
    engine::RectTransform* lootArea =
        UiFactory::MakeRect("Loot", inventory->transform()->parent(), {0.5f, 0.5f}, {0, 0}, {88, 88});
    SceneObject* gridObject = SceneObject::Create("Loot Inventory", inventory->transform()->parent());
    // The grid is set up while switched off and switched on at the end, so its cells are made from
    // the sizes given here.
    gridObject->SetActive(false);
    auto* looting = gridObject->AddComponent<MGInventory::MGInventory>();
    looting->lootPanel = lootArea;
    looting->lootRow = 2;
    looting->lootColumn = 2;
    looting->autoEquipItems = false;
    gridObject->SetActive(true);
    // Loot cells count from 9000 but are named from zero, so 9001,9001 is the far corner, 1,1, of
    // this 2x2 grid.
    EXPECT_EQ(looting->FindSlotByIndex(9001, 9001)->sceneObject()->name, "1,1");

    auto* box = SceneObject::Create("Chest")->AddComponent<MGInventory::LootBox>();
    Item* big = MakeItem("Crate", 50, 2, 2);
    Item* taken = MakeItem("Bolt", 51, 1, 1);
    Item* left = MakeItem("Nut", 52, 1, 1);
    Item* tooBig = MakeItem("Ladder", 53, 1, 3);
    // The order matters: the two single cells go in first, then the ladder is too tall at three
    // cells, and the crate would need the whole grid.
    box->lootBoxItems = {taken, left, tooBig, big};
    looting->SearchLootBox(box);
    EXPECT_TRUE(InventoryManager::showInventory);
    ASSERT_NE(looting->FindEntry(taken), nullptr);
    EXPECT_EQ(looting->FindEntry(taken)->x, 9000);
    EXPECT_EQ(looting->FindEntry(tooBig), nullptr);
    EXPECT_EQ(looting->FindEntry(big), nullptr);  // the 2x2 grid is partly taken
    // The player moves the bolt into the main grid, then closes the inventory.
    InventoryItem* bolt = looting->FindEntry(taken);
    // The old cells are freed while the entry still holds their coordinates. Changing x and y
    // first would free the wrong ones.
    looting->MarkSlots(bolt->x, bolt->y, 1, 1, true);
    // A coordinate below 9000 is what makes the bolt count as taken when the inventory closes.
    bolt->x = 3;
    bolt->y = 3;
    looting->MarkSlots(3, 3, 1, 1, false);
    InventoryManager::showInventory = false;
    // The closing is noticed during a frame, and only then are the leftovers written back to the
    // box.
    app.Frames(1);
    EXPECT_EQ(looting->activeLootBox, nullptr);
    // The nut was shown but not taken, and the ladder and crate never had room. All three are back
    // in the box in their old order, without the bolt.
    EXPECT_EQ(box->lootBoxItems, (std::vector<Item*>{left, tooBig, big}));
    EXPECT_NE(looting->FindEntry(taken), nullptr);
    // The nut's entry is gone from the grid, so the item belongs to the box alone again.
    EXPECT_EQ(looting->FindEntry(left), nullptr);
}

}  // namespace
