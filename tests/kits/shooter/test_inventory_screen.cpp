// The inventory screen on the range: opening and closing, dragging entries about with the pointer
// (merges, panels, the world), double clicks, the action panel and tooltip, loot boxes and pick-up.
#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/input/Cursor.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenQuad.h"
#include "engine/ui/Text.h"
#include "kits/shooter/inventory/Consumables.h"
#include "kits/shooter/inventory/EquipmentPanel.h"
#include "kits/shooter/inventory/GridSlot.h"
#include "kits/shooter/inventory/InventoryInteraction.h"
#include "kits/shooter/inventory/InventoryItem.h"
#include "kits/shooter/inventory/InventoryManager.h"
#include "kits/shooter/inventory/Item.h"
#include "kits/shooter/inventory/LootBox.h"
#include "kits/shooter/inventory/MGInventory.h"
#include "kits/shooter/inventory/PickupItem.h"
#include "kits/shooter/inventory/Tooltip.h"
#include "kits/shooter/inventory/TouchPickupInventoryItem.h"
#include "kits/shooter/player/SoundManager.h"
#include "tests/kits/shooter/RangeTest.h"
#include "tests/kits/shooter/ScreenPointer.h"

using namespace engine;
using namespace MossgateFPS;
using MGInventory::GridSlot;
using MGInventory::InventoryItem;
using MGInventory::Item;
using MGInventory::LootBox;

namespace {

// Shared set-up for the inventory tests. Most tests call Empty() to clear the starting contents
// and then Open(), place items at known cells, and move the pointer over cell positions taken from
// the live slots. Inside this class and its tests the plain name Screen means the fixture, so the
// engine's own class has to be written engine::Screen.
class Screen : public kit_test::RangeTest {
  public:
    Screen() {
        inventory = FindFirst<MGInventory::MGInventory>(true);
        manager = FindFirst<InventoryManager>(true);
    }

    // Builds an item as an object in the world, not in the inventory: tagged "Item", with a box
    // collider, and measured in grid cells. The caller still has to place it, put it in a box or
    // leave it lying.
    Item* MakeItem(const std::string& title, int id, int width = 1, int height = 1,
                   const std::string& type = "Misc") {
        SceneObject* object = SceneObject::Create(title);
        object->tag = "Item";
        object->AddComponent<BoxCollider>(Vector3(0.3f, 0.3f, 0.3f));
        auto* item = object->AddComponent<Item>();
        item->title = title;
        item->id = id;
        item->width = width;
        item->height = height;
        item->type = type;
        return item;
    }
    // The count is not held to max, so a test can set any filling it likes. An item made this way
    // gets no template.
    Item* Stack(const std::string& title, int id, int count, int max) {
        Item* item = MakeItem(title, id, 1, 1, "Ammo");
        item->stackable = true;
        item->stackSize = count;
        item->maxStackSize = max;
        return item;
    }
    // A stack made from a template of its own, so that it can be split.
    Item* Splittable(const std::string& title, int id, int count) {
        // The title arrives by reference, so the lambda takes copies; the template must not refer
        // back to an argument that may be gone when the item is made.
        const Template made = Template::Define(title, [this, title, id] {
            Item* item = Stack(title, id, 1, 10);
            return item->sceneObject();
        });
        Item* item = engine::Instantiate(made)->GetComponent<Item>();
        item->madeFrom = made;
        // The template always describes a stack of 1 with room for 10; the wanted count goes on
        // the instance only, so other items made from the template do not inherit it.
        item->stackSize = count;
        return item;
    }
    Item* Placed(Item* item, int x, int y) {
        // EXPECT is used because ASSERT needs a function that returns void. On failure the test
        // goes on with an item that has no entry.
        EXPECT_TRUE(inventory->AddItem(item, x, y));
        return item;
    }

    // Tab is a toggle, so this closes the inventory when it is already open, and several tests use
    // it for just that. Know the current state before calling it.
    void Open() {
        app.Key(KeyCode::Tab, true);
        app.Frames(1);
        app.Key(KeyCode::Tab, false);
        app.Frames(2);
    }
    void Empty() {
        while (!inventory->inventoryItems.empty()) inventory->RemoveItem(inventory->inventoryItems.front());
        // The list shrinks with each removal, which is why the loop takes the front afresh instead
        // of iterating. The frame afterwards lets the screen catch up before new items go in.
        app.Frames(1);
    }

    static Vector2 At(const Component* c) { return kit_test::ScreenPointer::At(c); }
    // The slot must exist: the result of the lookup is passed on unchecked, so x and y have to lie
    // on the grid.
    Vector2 Cell(int x, int y) const { return At(inventory->FindSlotByIndex(x, y)); }
    // Null means the item has no entry, which the tests read as "not in the inventory". Look it up
    // again after each action instead of keeping the pointer.
    InventoryItem* EntryOf(const Item* item) const { return inventory->FindEntry(item); }
    // With release false the button stays down, so the colours under a held entry can be read.
    // Such a drag has to be ended later, by Release or by a cancelled pointer.
    void DragTo(Vector2 from, Vector2 to, bool release = true) { pointer.DragTo(from, to, release); }
    void Release(Vector2 at) { pointer.Release(at); }
    void Click(Vector2 at, int times = 1, bool right = false) { pointer.Click(at, times, right); }
    // A consumable's timed action closes the inventory; wait for it and open it again.
    void AfterAction() {
        app.Seconds(3.2f);
        // Open() toggles, so the wait must be long enough for the action to have closed the
        // inventory; otherwise this call would close it.
        Open();
    }
    // Reads the slot itself and not the entries, so it catches cells left marked after an entry
    // has moved away.
    bool Taken(int x, int y) const { return !inventory->FindSlotByIndex(x, y)->free; }
    Color ColourOf(int x, int y) const { return inventory->FindSlotByIndex(x, y)->image->color; }

    kit_test::ScreenPointer pointer{app};
    MGInventory::MGInventory* inventory = nullptr;
    InventoryManager* manager = nullptr;
};

TEST_F(Screen, TabOpensWithASoundEscapeClosesOnlyAnOpenOneAndASearchOpensLootModeSilently) {
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(inventory->lootPanel, nullptr);
    int opened = 0;
    manager->OnOpen.AddListener([&] { ++opened; });
    auto* sound = FindFirst<SoundManager>(true)->GetComponent<AudioSource>();
    EXPECT_FALSE(manager->isOpen);
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::Locked);

    app.Key(KeyCode::Tab, true);
    app.Frames(1);
    // The sound is checked on the frame of the key press, before the key is let go.
    EXPECT_TRUE(sound->isPlaying());
    app.Key(KeyCode::Tab, false);
    app.Frames(1);
    EXPECT_TRUE(manager->isOpen);
    EXPECT_TRUE(manager->canvas->enabled());
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(Cursor::visible());
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::None);
    EXPECT_FALSE(inventory->lootPanel->sceneObject()->activeSelf());
    // The second Tab closes the screen.
    Open();
    EXPECT_FALSE(manager->isOpen);
    // Closed, the cursor goes back to the mouse look.
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::Locked);

    // Escape on a closed inventory changes nothing; on an open one it closes.
    app.Key(KeyCode::Escape, true);
    app.Frames(1);
    app.Key(KeyCode::Escape, false);
    app.Frames(1);
    EXPECT_FALSE(manager->isOpen);
    // Escape left the inventory closed, so this Tab opens it and the next Escape has something to
    // close.
    Open();
    app.Key(KeyCode::Escape, true);
    app.Frames(1);
    app.Key(KeyCode::Escape, false);
    app.Frames(1);
    EXPECT_FALSE(manager->isOpen);

    app.Seconds(1);
    // The Tab openings above may still be sounding. Without this wait and check, the silence
    // expected after the search would prove nothing.
    ASSERT_FALSE(sound->isPlaying());
    auto* crate = SceneObject::Find("Supply Crate")->GetComponent<LootBox>();
    inventory->SearchLootBox(crate);
    EXPECT_FALSE(manager->isOpen) << "the request takes effect on the next frame";
    app.Frames(1);
    EXPECT_TRUE(manager->isOpen);
    EXPECT_TRUE(inventory->lootPanel->sceneObject()->activeSelf());
    EXPECT_FALSE(sound->isPlaying());
    Open();
    EXPECT_FALSE(manager->isOpen);
    // Closing and opening again with Tab must not bring the loot panel back: loot mode lasts for
    // one opening only.
    Open();
    EXPECT_FALSE(inventory->lootPanel->sceneObject()->activeSelf());
}

TEST_F(Screen, AStackMergesOnlyWhenTheSumFitsItsLargestStack) {
    Empty();
    Open();
    struct Case {
        int max;
        bool merges;
    };
    // 30 dragged onto 80 makes 110. With a limit of 100 the whole move is refused and nothing is
    // topped up to 100; with a limit of 110 the sum fits exactly and merges.
    for (const Case c : {Case{100, false}, Case{110, true}}) {
        SCOPED_TRACE(c.max);
        // Clears the stacks of the case before, so that the cells and the entry count start fresh.
        Empty();
        Item* dragged = Placed(Stack("Shells", 13, 30, c.max), 0, 0);
        Item* target = Placed(Stack("Shells", 13, 80, c.max), 2, 0);
        app.Frames(1);
        DragTo(Cell(0, 0), Cell(2, 0));
        app.Seconds(0.5f);
        if (c.merges) {
            EXPECT_EQ(EntryOf(dragged), nullptr);
            EXPECT_EQ(target->stackSize, 110);
            // The dragged entry is used up by the merge, so a single entry remains and its old
            // cell is free.
            EXPECT_EQ(inventory->inventoryItems.size(), 1u);
            EXPECT_FALSE(Taken(0, 0));
        } else {
            ASSERT_NE(EntryOf(dragged), nullptr);
            EXPECT_EQ(EntryOf(dragged)->x, 0);
            EXPECT_TRUE(Taken(0, 0));
            EXPECT_TRUE(Taken(2, 0));
            EXPECT_EQ(target->stackSize, 80);
            // The label is checked along with the number, as a refused merge must not leave a
            // wrong count on show.
            EXPECT_EQ(EntryOf(target)->stackText->text, "80");
        }
    }
}

TEST_F(Screen, ADraggedEntryIsCentredOnThePointerAndItsCellsShowWhetherItFits) {
    Empty();
    Open();
    Item* square = Placed(MakeItem("Crate", 40, 2, 2), 0, 0);
    app.Frames(1);
    // Held over (3, 3): a 2x2 aims at (3, 3); the cells off the grid do not exist.
    DragTo(Cell(0, 0), Cell(3, 3), false);
    EXPECT_EQ(ColourOf(3, 3), inventory->hoveredCellColor);
    // Two cells wide from column 3, so columns 3 and 4 light up, while (2, 2) outside the area
    // keeps its normal colour.
    EXPECT_EQ(ColourOf(4, 3), inventory->hoveredCellColor);
    EXPECT_EQ(ColourOf(2, 2), inventory->normalCellColor);
    Release(Cell(3, 3));
    EXPECT_EQ(EntryOf(square)->x, 0) << "no room there: it returns";
    // (1, 1) is the far corner of a 2x2 at (0, 0): the whole area is taken again after the return,
    // not just its first cell.
    EXPECT_TRUE(Taken(1, 1));

    // Released over (1, 1) it lands at (1, 1); the cells it left are free.
    DragTo(Cell(0, 0), Cell(1, 1));
    EXPECT_EQ(EntryOf(square)->x, 1);
    EXPECT_EQ(EntryOf(square)->y, 1);
    EXPECT_FALSE(Taken(0, 0));
    // From (1, 1) a 2x2 reaches (2, 2). The old and new areas share (1, 1), so freeing the old
    // cells must not clear the new ones.
    EXPECT_TRUE(Taken(2, 2));

    // A 3x3 over (3, 3) aims at (2, 2); an occupied cell of that area shows red.
    Empty();
    Placed(MakeItem("Blocker", 41), 4, 2);
    Item* big = Placed(MakeItem("Table", 42, 3, 3), 0, 0);
    app.Frames(1);
    // Gripped by its middle cell, the 3x3 aims one cell up and left of the pointer: 3 - 1 = 2. Its
    // columns are then 2 to 4, which takes in the blocker at (4, 2).
    DragTo(Cell(1, 1), Cell(3, 3), false);
    // (2, 2) belongs to the place the table was lifted from, yet it shows as free: an entry does
    // not block itself.
    EXPECT_EQ(ColourOf(2, 2), inventory->hoveredCellColor);
    EXPECT_EQ(ColourOf(4, 2), inventory->blockedCellColor);
    EXPECT_EQ(ColourOf(1, 1), inventory->normalCellColor);
    Release(Cell(3, 3));
    EXPECT_EQ(EntryOf(big)->x, 0);
    // Over (2, 2) it aims at (1, 1), which has room.
    DragTo(Cell(1, 1), Cell(2, 2));
    EXPECT_EQ(EntryOf(big)->x, 1);
    EXPECT_EQ(EntryOf(big)->y, 1);
}

TEST_F(Screen, PanelsTakeOnlyTheirTypeAndARefusedDragPutsThePanelsItemBack) {
    Empty();
    Open();
    // Switched off so that the rifle placed below stays in the grid until it is dragged to the
    // panel.
    inventory->autoEquipItems = false;
    Item* ammo = Placed(Stack("Rifle ammo", 11, 30, 120), 0, 0);
    app.Frames(1);
    MGInventory::EquipmentPanel* first = inventory->equipmentPanels[0];
    DragTo(Cell(0, 0), At(first->mainSlot));
    EXPECT_EQ(EntryOf(ammo)->x, 0);
    EXPECT_FALSE(first->equipedItem);

    // A weapon dragged into the panel is equipped; dragged from there onto a taken cell it returns.
    Item* rifle = Placed(MakeItem("Rifle", 1, 2, 1, "Weapon"), 1, 1);
    app.Frames(1);
    DragTo(Cell(1, 1), At(first->mainSlot));
    EXPECT_EQ(first->equipedItem.get(), rifle);
    EXPECT_EQ(EntryOf(rifle)->myEquipmentPanel, first);
    EXPECT_FALSE(Taken(1, 1));
    // (0, 0) still holds the ammo, so this drop is refused and the rifle has to be equipped again,
    // with the panel's slot marked as taken.
    DragTo(At(first->mainSlot), Cell(0, 0));
    EXPECT_EQ(first->equipedItem.get(), rifle);
    // An equipped entry carries the coordinates of the panel's main slot, so x and y serve for
    // panels as well as for the grid.
    EXPECT_EQ(EntryOf(rifle)->x, first->mainSlot->x);
    EXPECT_TRUE(Taken(first->mainSlot->x, first->mainSlot->y));
}

TEST_F(Screen, ADragReleasedOverNothingDropsTheItemInFrontOfThePlayer) {
    Empty();
    // Turned away from where the body faced: the item lands where the player looks.
    controller->_mouseAbsolute.x = 90;
    app.Frames(2);
    Open();
    Item* bolt = Placed(MakeItem("Bolt", 43), 2, 1);
    app.Frames(1);
    const Transform* view = SceneObject::Find("Camera Holder")->transform();
    EXPECT_GT(Vector3::Dot(view->forward(), Vector3::right), 0.9f);
    // Worked out before the drag: one unit ahead of the camera holder, along the view.
    const Vector3 expected = view->position() + view->forward();
    DragTo(Cell(2, 1), {8, 8});
    EXPECT_EQ(EntryOf(bolt), nullptr);
    EXPECT_FALSE(Taken(2, 1));
    EXPECT_TRUE(bolt->sceneObject()->activeSelf());
    EXPECT_LT((bolt->transform()->position() - expected).magnitude(), 0.05f);
}

TEST_F(Screen, ADragEndedByFocusLossOrACancelledPointerReturnsTheEntry) {
    Empty();
    Open();
    Item* bolt = Placed(MakeItem("Bolt", 43), 2, 1);
    app.Frames(1);
    // Held at a point where letting go would drop the bolt, as the test before shows, so a cancel
    // mistaken for a release would be noticed.
    DragTo(Cell(2, 1), {8, 8}, false);
    ASSERT_TRUE(EntryOf(bolt)->drag);
    engine::Input::ReleaseAll();
    World::BroadcastAppFocus(false);
    app.Frames(2);
    ASSERT_NE(EntryOf(bolt), nullptr);
    EXPECT_FALSE(EntryOf(bolt)->drag);
    EXPECT_EQ(EntryOf(bolt)->x, 2);
    EXPECT_TRUE(Taken(2, 1));
    // An item in the inventory has its world object switched off; an active one would mean it had
    // been dropped.
    EXPECT_FALSE(bolt->sceneObject()->activeSelf());
}

TEST_F(Screen, DoubleClicksUseConsumablesSplitOtherStacksAndTheRightButtonDrops) {
    Empty();
    Open();
    // A Medkit stack of 3: one use, two left, no split.
    Item* medkits =
        MGInventory::PlaceItem(MGInventory::ConsumableItem("Medkit"), {0, -5, 0})->GetComponent<Item>();
    medkits->stackSize = 3;
    ASSERT_TRUE(inventory->AddItem(medkits));
    stats->health = 50;
    app.Frames(1);
    Click(At(EntryOf(medkits)), 2);
    // Two clicks count as one use: 3 becomes 2, and health goes from 50 to 90.
    EXPECT_EQ(medkits->stackSize, 2);
    EXPECT_EQ(stats->health, 90);
    EXPECT_EQ(inventory->inventoryItems.size(), 1u);
    EXPECT_TRUE(app.log().Contains("Double click on item"));
    AfterAction();

    // Four bolts with room: 2 + 2.
    Item* bolts = Placed(Splittable("Bolts", 44, 4), 3, 3);
    app.Frames(1);
    Click(Cell(3, 3), 2);
    EXPECT_EQ(bolts->stackSize, 2);
    // The Medkits, the four bolts' own entry and the new stack split from it make three.
    EXPECT_EQ(inventory->inventoryItems.size(), 3u);

    // A right double click on the last Medkit uses it and drops nothing.
    Empty();
    Item* last =
        MGInventory::PlaceItem(MGInventory::ConsumableItem("Medkit"), {0, -5, 0})->GetComponent<Item>();
    ASSERT_TRUE(inventory->AddItem(last));
    stats->health = 50;
    app.Frames(1);
    // Taken before the click, because the entry is gone once its last Medkit is used.
    const Vector2 at = At(EntryOf(last));
    Click(at, 2, true);
    app.Frames(1);
    EXPECT_EQ(stats->health, 90);
    EXPECT_TRUE(inventory->inventoryItems.empty());
    // Nothing came back into the world: the used Medkit is gone.
    app.Frames(1);
    const auto items = FindAll<Item>(true);
    // Compares addresses only. The Medkit may already be destroyed, so last must not be
    // dereferenced here.
    EXPECT_TRUE(std::none_of(items.begin(), items.end(), [last](const Item* i) { return i == last; }));
    AfterAction();

    // A right double click on a bolt drops it into the world.
    Item* bolt = Placed(MakeItem("Bolt", 43), 2, 1);
    app.Frames(1);
    Click(Cell(2, 1), 2, true);
    EXPECT_EQ(EntryOf(bolt), nullptr);
    EXPECT_TRUE(bolt->sceneObject()->activeSelf());
}

TEST_F(Screen, AClickOpensTheActionPanelAndHoverShowsTheTooltip) {
    Empty();
    Open();
    auto* actions = dynamic_cast<MGInventory::InventoryInteraction*>(inventory->inventoryInteractionPanel);
    // The panel is held by another type, so the cast gives null if something else is attached; the
    // test stops here in that case.
    ASSERT_NE(actions, nullptr);
    Item* bolts = Placed(Splittable("Bolts", 44, 4), 1, 0);
    bolts->description = "Four bolts.";
    app.Frames(1);
    // Moves the pointer without pressing, as the tooltip must come from hovering alone.
    app.PointerMove(0, Cell(1, 0).x, Cell(1, 0).y);
    app.Frames(2);
    auto* tooltip = FindFirst<MGInventory::Tooltip>(true);
    EXPECT_TRUE(tooltip->panel->activeSelf());
    EXPECT_EQ(tooltip->header->text, "Bolts");
    EXPECT_EQ(tooltip->tooltip->text, "Four bolts.");

    Click(Cell(1, 0));
    EXPECT_TRUE(actions->sceneObject()->activeSelf());
    EXPECT_EQ(actions->InventoryItem.get(), EntryOf(bolts));
    ASSERT_TRUE(app.TapOn("Split Button"));
    app.Frames(1);
    // Choosing an action also closes the panel; the four bolts have by then become 2 and a new
    // stack.
    EXPECT_FALSE(actions->sceneObject()->activeSelf());
    EXPECT_EQ(bolts->stackSize, 2);

    app.PointerMove(0, 8, 8);
    app.Frames(2);
    EXPECT_FALSE(tooltip->panel->activeSelf());
}

TEST_F(Screen, LootStaysInItsBoxWhenNotTakenAndNeverEquipsItself) {
    Empty();
    auto* box = SceneObject::Create("Chest")->AddComponent<LootBox>();
    Item* rifle = MakeItem("Rifle", 1, 2, 1, "Weapon");
    Item* ladder = MakeItem("Ladder", 45, 1, 5);
    Item* food =
        MGInventory::PlaceItem(MGInventory::ConsumableItem("Food"), {0, -5, 0})->GetComponent<Item>();
    // Switched off by hand, in the state a box keeps its contents.
    for (Item* i : {rifle, ladder, food}) i->sceneObject()->SetActive(false);
    box->lootBoxItems = {rifle, ladder, food};
    // Two searches in one frame: the second settles the first, nothing is shown twice.
    inventory->SearchLootBox(box);
    inventory->SearchLootBox(box);
    inventory->SearchLootBox(nullptr);
    app.Frames(2);
    // The rifle and the food make two; the ladder finds no room and gets no entry. The null search
    // leaves the open box as it was.
    EXPECT_EQ(inventory->inventoryItems.size(), 2u);
    ASSERT_NE(EntryOf(rifle), nullptr);
    // Cells of the loot grid have x from 9000 up, so x alone tells which grid an entry is in.
    EXPECT_GE(EntryOf(rifle)->x, 9000) << "a weapon stays in the loot grid";
    EXPECT_FALSE(inventory->equipmentPanels[0]->equipedItem);
    EXPECT_EQ(EntryOf(ladder), nullptr) << "five cells tall: no room in the loot grid";

    // The food goes to the main grid; closing gives the box the rifle and the ladder.
    DragTo(At(EntryOf(food)), Cell(4, 0));
    EXPECT_EQ(EntryOf(food)->x, 4);
    Open();
    EXPECT_FALSE(manager->isOpen);
    EXPECT_EQ(inventory->activeLootBox, nullptr);
    // The ladder was never shown and must still not be lost, while the food, now in the main grid,
    // must not be given back as well.
    EXPECT_EQ(box->lootBoxItems, (std::vector<Item*>{rifle, ladder}));
    EXPECT_EQ(EntryOf(rifle), nullptr);
    EXPECT_NE(EntryOf(food), nullptr);
    EXPECT_EQ(rifle->transform()->parent(), box->transform());

    // Searched again, the rifle comes back once.
    inventory->SearchLootBox(box);
    app.Frames(1);
    // The food kept from before and the rifle: a second entry for either would make three.
    EXPECT_EQ(inventory->inventoryItems.size(), 2u);
}

TEST_F(Screen, ABoxMakesItsContentsAndRandomPicksBeforeItsFirstFrame) {
    // A fixed seed makes the random picks the same on each run.
    Random::InitState(11);
    const Template water = MGInventory::ConsumableItem("Water");
    const Template food = MGInventory::ConsumableItem("Food");
    SceneObject* object = SceneObject::Create("Random Chest");
    // Kept inactive while its fields are set, so that the box finds them filled in when it starts
    // up.
    object->SetActive(false);
    auto* box = object->AddComponent<LootBox>();
    box->lootBoxTemplates = {MGInventory::ConsumableItem("Medkit")};
    box->spawnRandomItems = true;
    box->randomItems = {water, food};
    box->randomItemsCount = 3;
    object->SetActive(true);
    app.Frames(1);
    // One fixed Medkit and three picks make four. Three picks from a list of two must repeat at
    // least one, so repeats are allowed.
    ASSERT_EQ(box->lootBoxItems.size(), 4u);
    EXPECT_EQ(box->lootBoxItems[0]->title, "Medkit");
    for (const Item* item : box->lootBoxItems) {
        EXPECT_FALSE(item->sceneObject()->activeSelf());
        EXPECT_TRUE(item->title == "Medkit" || item->title == "Water" || item->title == "Food");
    }

    // An empty random list adds nothing.
    SceneObject* bare = SceneObject::Create("Bare Chest");
    bare->SetActive(false);
    auto* empty = bare->AddComponent<LootBox>();
    empty->spawnRandomItems = true;
    empty->randomItemsCount = 3;
    bare->SetActive(true);
    app.Frames(1);
    EXPECT_TRUE(empty->lootBoxItems.empty());

    // A Medkit from a box heals when used from the inventory.
    Empty();
    Item* medkit = box->lootBoxItems[0];
    inventory->SearchLootBox(box);
    app.Frames(1);
    stats->health = 30;
    inventory->UseItem(EntryOf(medkit), false);
    // The same 40 points as by double click: 30 becomes 70.
    EXPECT_EQ(stats->health, 70);
}

TEST_F(Screen, FSearchesTheCrateInViewOnlyWhileTheInventoryIsClosed) {
    Empty();
    SceneObject* crate = SceneObject::Find("Supply Crate");
    auto* box = crate->GetComponent<LootBox>();
    EXPECT_EQ(box->lootBoxItems.size(), 4u) << "food, water and two random picks";
    // Stand 2 m from the crate, looking at it.
    const Vector3 spot = crate->transform()->position() + Vector3(0, 0, -2.2f);
    Teleport({spot.x, 1.1f, spot.z});
    View()->LookAt(crate->transform()->position());
    app.Frames(1);
    app.Key(KeyCode::F, true);
    app.Frames(1);
    app.Key(KeyCode::F, false);
    // The search is a request that takes effect on a later frame, so the screen needs this time to
    // open.
    app.Frames(2);
    EXPECT_TRUE(manager->isOpen);
    EXPECT_EQ(inventory->activeLootBox, box);
    EXPECT_EQ(inventory->FindItemsLeftInLoot().size(), 4u);
    // F again while open does nothing.
    app.Key(KeyCode::F, true);
    app.Frames(1);
    app.Key(KeyCode::F, false);
    app.Frames(1);
    // Still four: a second search while open would show up here as entries doubled or lost.
    EXPECT_EQ(inventory->FindItemsLeftInLoot().size(), 4u);
    EXPECT_TRUE(manager->isOpen);
}

TEST_F(Screen, TriggerAndTapPickUpTakeOnlyItems) {
    Empty();
    auto* pickup = FindFirst<MGInventory::PickupItem>(true);
    pickup->interactionType = MGInventory::PickupItem::InteractionType::triggerPickup;
    auto* sphere = Player()->sceneObject()->AddComponent<SphereCollider>(1.0f);
    sphere->SetIsTrigger(true);
    Item* bolt = MakeItem("Bolt", 43);
    // The bolt lies 0.6 ahead and the rock 0.6 behind, both inside the trigger's radius of 1, so
    // the pick-up meets an item and a plain object together.
    bolt->transform()->SetPosition(Player()->position() + Player()->forward() * 0.6f);
    SceneObject* rock = SceneObject::Create("Rock");
    rock->transform()->SetPosition(Player()->position() - Player()->forward() * 0.6f);
    rock->AddComponent<BoxCollider>(Vector3(0.2f, 0.2f, 0.2f));
    app.Frames(3);
    EXPECT_EQ(EntryOf(bolt), nullptr) << "nothing without the key";
    // The press is held over to the next physics step, however short the frame.
    app.Key(KeyCode::F, true);
    app.Frames(2);
    app.Key(KeyCode::F, false);
    app.Frames(1);
    EXPECT_NE(EntryOf(bolt), nullptr);
    EXPECT_TRUE(app.log().Contains("Other item equal null"));
    EXPECT_TRUE(app.log().Contains("Other item has item component"));

    // Tap mode: a tap on an item in view takes it; on a thing that is no item, nothing. (The
    // pointer jumping about would turn the view.)
    controller->mouseLookEnabled = false;
    // With the trigger off, only a tap can take what is placed next.
    sphere->SetEnabled(false);
    pickup->interactionType = MGInventory::PickupItem::InteractionType::clickToPickup;
    // Lets pointer events reach colliders in the world; without it taps would find only the UI.
    View()->sceneObject()->AddComponent<PhysicsRaycaster>();
    SceneObject* stone = InFront("Untagged", 1.5f);
    stone->AddComponent<MGInventory::TouchPickupInventoryItem>();
    app.Frames(1);
    // The bolt is already in, so the count is compared with this value and not with zero.
    const std::size_t before = inventory->inventoryItems.size();
    const Vector3 stoneSeen =
        Camera::main()->WorldToScreenPoint(stone->transform()->position() + View()->right() * 0.2f);
    // The projected point counts y from the bottom of the screen and a tap from the top, so y is
    // flipped: at a height of 720, 500 becomes 220.
    app.Tap(stoneSeen.x, static_cast<float>(engine::Screen::height()) - stoneSeen.y);
    EXPECT_EQ(inventory->inventoryItems.size(), before);
    // Removed so that it cannot stand in the way of the tap on the nut.
    engine::Destroy(stone);
    // Beside the crosshair, which is a UI image.
    Item* nut = MakeItem("Nut", 46);
    const Vector3 place = View()->position() + View()->forward() * 1.5f + View()->right() * 0.4f;
    nut->transform()->SetPosition(place);
    nut->sceneObject()->AddComponent<MGInventory::TouchPickupInventoryItem>();
    app.Frames(1);
    const Vector3 seen = Camera::main()->WorldToScreenPoint(place);
    app.Tap(seen.x, static_cast<float>(engine::Screen::height()) - seen.y);
    EXPECT_NE(EntryOf(nut), nullptr);
}

}  // namespace

namespace {

// Runs the range with touch controls. It does not derive from the Screen fixture, so the test
// looks up its own objects.
class TouchScreen : public kit_test::TouchRangeTest {};

TEST_F(TouchScreen, TheInventoryButtonOpensAndClosesTheScreenAndHidesTheLookArea) {
    auto* manager = FindFirst<InventoryManager>(true);
    SceneObject* look = SceneObject::Find("TouchField");
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(look, nullptr);
    ASSERT_TRUE(app.TapOn("InventoryButton"));
    app.Frames(2);
    EXPECT_TRUE(manager->isOpen);
    EXPECT_FALSE(look->activeSelf());
    // The same button closes the screen, so it must stay within reach of a tap while the inventory
    // is open.
    ASSERT_TRUE(app.TapOn("InventoryButton"));
    app.Frames(2);
    EXPECT_FALSE(manager->isOpen);
    // The look area has to come back on closing, or the player could no longer turn the view by
    // touch.
    EXPECT_TRUE(look->activeSelf());
}

}  // namespace
