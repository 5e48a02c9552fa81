// Building from materials on the range's plot: what a building costs, the preview's colours and
// turning, placing and cancelling, and the materials checked again at the moment of placing.
#include <algorithm>

#include "engine/core/Template.h"
#include "engine/input/Cursor.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "kits/shooter/building/BuildingManager.h"
#include "kits/shooter/building/BuildingMaterials.h"
#include "kits/shooter/building/ObjectPlaceUtility.h"
#include "kits/shooter/building/ObjectPlacement.h"
#include "kits/shooter/inventory/InventoryCanvas.h"
#include "kits/shooter/inventory/InventoryItem.h"
#include "kits/shooter/inventory/InventoryManager.h"
#include "kits/shooter/inventory/Item.h"
#include "kits/shooter/inventory/MGInventory.h"
#include "kits/shooter/weapons/Arsenal.h"
#include "kits/shooter/weapons/Weapon.h"
#include "kits/shooter/weapons/WeaponManager.h"
#include "tests/kits/shooter/RangeTest.h"

using namespace engine;
using namespace MossgateFPS;
using MGInventory::InventoryItem;
using MGInventory::Item;

namespace {

// Walks the building flow from materials to a standing building: items go into the inventory, the
// manager turns a record's costs into a held preview, and a click on the plot uses up the chosen
// entries while a right click gives the preview up. The fixture empties the inventory first, so
// entry counts and order come from the test alone. Build starts a building without its button;
// FacePlot and Click then push the rest through real frames and input. A last test outside the
// fixture starts its own app on another scene and has to find its objects itself.
class Building : public kit_test::RangeTest {
  public:
    Building() {
        inventory = FindFirst<MGInventory::MGInventory>(true);
        // Scenes without an inventory get one built for the player, so the lines below can use the
        // pointer either way.
        if (!inventory) inventory = MGInventory::BuildInventoryCanvas(Player()).inventory;
        manager = FindFirst<BuildingManager>(true);
        app.Frames(1);
        // The range gives a bottle of water at the start; these tests count only materials.
        while (!inventory->inventoryItems.empty()) inventory->RemoveItem(inventory->inventoryItems.front());
        app.Frames(1);
        placement = FindFirst<ObjectPlacement>(true);
    }

    // Makes an item of the kind above the player and adds it straight to the inventory. The whole
    // count goes into one entry, so Plank(50) is a single entry of fifty. A refused add marks the
    // test failed but still returns the item.
    Item* Carry(const Template& kind, int count = 1) {
        SceneObject* object =
            Instantiate(kind, Player()->position() + Vector3(0, 5, 0), Quaternion::identity);
        Item* item = object->GetComponent<Item>();
        item->madeFrom = kind;
        item->stackSize = count;
        EXPECT_TRUE(inventory->AddItem(item));
        return item;
    }
    Item* Plank(int count = 1) { return Carry(BuildingMaterials::PlankItem(), count); }
    Item* Stone(int count = 1) { return Carry(BuildingMaterials::StoneItem(), count); }

    // The name must be one the manager offers, because the search result is dereferenced without a
    // check. The reference points into the manager's own list.
    const BuildingScriptableObjects& Record(const std::string& name) const {
        return *std::find_if(manager->buildings.begin(), manager->buildings.end(),
                             [&](const auto& b) { return b.BuildingName == name; });
    }
    // Kinds and amounts are parallel lists: the campfire's plank and stone with amounts 1 and 1
    // ask for one entry of each. Without enough entries the call leaves no preview and the screen
    // as it was.
    void Build(const std::string& name) {
        const BuildingScriptableObjects& b = Record(name);
        manager->Build(b.buildingCostItems, b.builingCostItemsAmont, b.BuildingObject);
    }

    // Stands on the plot looking down at it, the inventory closed.
    void FacePlot() {
        InventoryManager::showInventory = false;
        Teleport({-13, 1.1f, 0});
        // Leftover smoothed mouse motion would go on turning the view away from the angles set
        // next.
        controller->_smoothMouse = Vector2::zero;
        // Negative is downwards here: -40 tilts the view forty degrees below level, towards the
        // ground ahead.
        controller->_mouseAbsolute = Vector2(0, -40);
        // The teleport, the view and the preview that follows it get twenty frames to settle
        // before a test reads them.
        app.Frames(20);
    }
    // The tests' own ray along the view, five metres long and blind to triggers, gives an
    // independent point to compare the preview's position with.
    RayHit ViewHit() const {
        return Physics3D::Raycast(View()->position(), View()->forward(), 5, Physics3D::kDefaultRayLayers,
                                  TriggerQuery::Skip);
    }
    // The left button is the mouse's pointer; the right one a button of its own.
    void Click(int button) {
        const auto press = [&](bool down) {
            if (button == 0)
                app.Key(KeyCode::Mouse0, down);
            else
                app.MouseButton(button, down);
        };
        // The button stays down for a whole frame before it is let go, so press and release are
        // seen in separate frames.
        press(true);
        app.Frames(1);
        press(false);
        app.Frames(1);
    }
    // Keeps the inventory's order, so comparing two of these lists also checks that nothing was
    // taken out and put back elsewhere.
    std::vector<Item*> Held() const {
        std::vector<Item*> items;
        for (InventoryItem* entry : inventory->inventoryItems) items.push_back(entry->item.get());
        return items;
    }
    // Null means nothing is being placed, so the tests read it both as the held object and as the
    // sign that placing has ended. A test that needs the building after the click must keep its
    // own pointer from before.
    SceneObject* Preview() const { return placement->objectToPlace.get(); }

    MGInventory::MGInventory* inventory = nullptr;
    BuildingManager* manager = nullptr;
    ObjectPlacement* placement = nullptr;
};

TEST_F(Building, TheRangeOffersTheThreeBuildingsAtTheirCosts) {
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(placement, nullptr);
    using BuildingMaterials::kPlankId;
    using BuildingMaterials::kStoneId;
    // Kinds and amounts pair up by index: the tower's {plank, stone} and {3, 2} mean three planks
    // and two stones, five entries in all.
    struct Cost {
        const char* name;
        std::vector<int> kinds;
        std::vector<int> amounts;
    };
    const Cost costs[] = {{"Wall", {kPlankId}, {2}},
                          {"Campfire", {kPlankId, kStoneId}, {1, 1}},
                          {"Tower", {kPlankId, kStoneId}, {3, 2}}};
    // The loop looks up known names only, so the exact count is what would catch a fourth
    // building.
    ASSERT_EQ(manager->buildings.size(), 3u);
    for (const Cost& cost : costs) {
        SCOPED_TRACE(cost.name);
        EXPECT_EQ(Record(cost.name).buildingCostItems, cost.kinds);
        EXPECT_EQ(Record(cost.name).builingCostItemsAmont, cost.amounts);
        EXPECT_NE(app.Find(cost.name), nullptr) << "its button";
    }
}

TEST_F(Building, CostsCountEntriesNotStacks) {
    InventoryManager::showInventory = true;
    // Fifty planks in one stack are still one entry, and the wall asks for two, so this build is
    // refused.
    Item* big = Plank(50);
    Build("Wall");
    EXPECT_EQ(Preview(), nullptr);
    EXPECT_TRUE(InventoryManager::showInventory) << "nothing happens without the materials";

    Item* second = Plank();
    // One entry more than the wall needs, to show which ones are chosen: the first two in
    // inventory order.
    Item* third = Plank();
    Build("Wall");
    ASSERT_NE(Preview(), nullptr);
    EXPECT_FALSE(InventoryManager::showInventory);
    // The entries are merely noted at this point. They stay in the inventory until the click that
    // places the wall.
    ASSERT_EQ(placement->itemsToRemove.size(), 2u);
    EXPECT_EQ(placement->itemsToRemove[0]->item.get(), big);
    EXPECT_EQ(placement->itemsToRemove[1]->item.get(), second);

    FacePlot();
    Click(0);
    EXPECT_EQ(Preview(), nullptr);
    EXPECT_EQ(Held(), std::vector<Item*>{third}) << "the first two entries are used up whole";
}

TEST_F(Building, APlacedBuildingStandsAtTheSpotWithItsOwnLookAndSolid) {
    Plank();
    Plank();
    Build("Wall");
    SceneObject* wall = Preview();
    ASSERT_NE(wall, nullptr);
    // Read straight after Build, before a frame has run, so these are the parts' own colours and
    // not the preview's tint.
    std::vector<Color> own;
    for (auto* renderer : wall->GetComponentsInChildren<MeshRenderer>(true))
        own.push_back(renderer->material.color);
    // With a single part the later comparison could not tell materials given back part by part
    // from one material put on everything.
    ASSERT_GT(own.size(), 1u);

    FacePlot();
    // While held the preview is not solid: the view's ray meets the plot through it.
    for (auto* collider : wall->GetComponentsInChildren<Collider>(true)) EXPECT_FALSE(collider->enabled());
    const RayHit hit = ViewHit();
    ASSERT_NE(hit.collider, nullptr);
    EXPECT_EQ(hit.collider->sceneObject()->name, "Build Plot");
    EXPECT_TRUE(wall->GetComponent<ObjectPlaceUtility>()->canPlaceObject);
    // While held, the preview hovers 0.1 above the point the view's ray meets. The click below
    // sets it down on the point itself, which is why the distance there must be almost zero.
    EXPECT_NEAR(wall->transform()->position().y, hit.point.y + 0.1f, 1e-3f);
    for (auto* renderer : wall->GetComponentsInChildren<MeshRenderer>(true))
        EXPECT_EQ(renderer->material.color, placement->canBuild.color);

    Click(0);
    EXPECT_LT(Vector3::Distance(wall->transform()->position(), hit.point), 1e-3f);
    std::vector<Color> now;
    for (auto* renderer : wall->GetComponentsInChildren<MeshRenderer>(true))
        now.push_back(renderer->material.color);
    EXPECT_EQ(now, own) << "every part gets its own material back";
    for (auto* collider : wall->GetComponentsInChildren<Collider>(true)) EXPECT_TRUE(collider->enabled());
    EXPECT_TRUE(inventory->inventoryItems.empty());
    app.Frames(3);
    // Aims at a point 0.75 above the wall's foot instead of along the view, which looks down at
    // the ground.
    const Vector3 toWall = wall->transform()->position() + Vector3(0, 0.75f, 0) - View()->position();
    const RayHit blocked = Physics3D::Raycast(View()->position(), toWall.normalized(), 5,
                                              Physics3D::kDefaultRayLayers, TriggerQuery::Skip);
    ASSERT_NE(blocked.collider, nullptr);
    // The solid parts are children of the wall, so the collider's parent is compared and not the
    // collider's own object.
    EXPECT_EQ(blocked.collider->transform()->parent(), wall->transform()) << "the wall now stands in the way";
}

TEST_F(Building, OffThePlotThePreviewIsRedAndAClickPlacesNothing) {
    Plank();
    Plank();
    Build("Wall");
    InventoryManager::showInventory = false;
    Teleport({0, 1.1f, -2});
    controller->_mouseAbsolute = Vector2(0, -40);
    app.Frames(20);
    // Makes sure the view does meet a surface here, so the refusal comes from what that surface is
    // and not from looking at nothing.
    ASSERT_NE(ViewHit().collider, nullptr);
    EXPECT_FALSE(Preview()->GetComponent<ObjectPlaceUtility>()->canPlaceObject);
    EXPECT_EQ(Preview()->GetComponentInChildren<MeshRenderer>()->material.color, placement->cantBuild.color);
    Click(0);
    // A refused click does not end the placing: the preview stays in hand and both planks stay in
    // the inventory, so the player can move on and try elsewhere.
    EXPECT_NE(Preview(), nullptr);
    EXPECT_EQ(inventory->inventoryItems.size(), 2u);
}

TEST_F(Building, ARightClickTakesThePreviewAwayAndLeavesTheInventoryAsItWas) {
    Plank();
    Plank();
    Stone();
    const std::vector<Item*> before = Held();
    Build("Campfire");
    SceneObject* fire = Preview();
    ASSERT_NE(fire, nullptr);
    FacePlot();
    Click(1);
    EXPECT_EQ(Preview(), nullptr);
    EXPECT_EQ(Held(), before);
    // The placement lets go of its reference at the click, but the search below looks for the
    // object itself, so a frame passes first for its removal to finish.
    app.Frames(1);
    EXPECT_EQ(FindFirst<ObjectPlaceUtility>(), nullptr) << "the preview is gone";
}

TEST_F(Building, EachWheelStepTurnsThePreviewTenDegrees) {
    Plank();
    Plank();
    Build("Wall");
    FacePlot();
    for (int i = 0; i < 3; ++i) {
        // One wheel step per frame, three times ten degrees, gives the 30 expected below.
        app.Wheel(1);
        app.Frames(1);
    }
    EXPECT_FLOAT_EQ(placement->rotationAmount, 30);
    // The amount is read right after the steps, but the preview's own angle only three seconds
    // later and within half a degree, which leaves it time to turn there gradually.
    app.Seconds(3);
    EXPECT_NEAR(Preview()->transform()->eulerAngles().y, 30, 0.5f);
    app.Wheel(-1);
    app.Frames(1);
    EXPECT_FLOAT_EQ(placement->rotationAmount, 20);
}

TEST_F(Building, MaterialsGoneBeforeTheClickCancelTheBuilding) {
    Plank();
    Item* kept = Plank();
    Stone();
    // The wall picks the two planks and leaves the stone. After one plank is dropped, two entries
    // remain but only one of them is a plank.
    Build("Wall");
    ASSERT_NE(Preview(), nullptr);
    // The first plank is dropped back into the world meanwhile.
    inventory->DropItem(placement->itemsToRemove[0].get());
    FacePlot();
    // Losing a material does not end the placing by itself; the entries are checked again when the
    // click comes.
    ASSERT_NE(Preview(), nullptr);
    Click(0);
    EXPECT_EQ(Preview(), nullptr);
    EXPECT_TRUE(app.log().Contains("Building cancelled: its materials are no longer in the inventory"));
    // The second plank and the stone are both still there: a cancelled building takes nothing, not
    // even the material it could still find.
    EXPECT_EQ(Held().size(), 2u);
    EXPECT_NE(std::find(Held().begin(), Held().end(), kept), Held().end()) << "nothing was used up";
    app.Frames(1);
    EXPECT_EQ(FindFirst<ObjectPlaceUtility>(), nullptr);
}

TEST_F(Building, ASecondBuildReplacesTheFirstPreview) {
    Plank();
    Plank();
    Stone();
    Build("Wall");
    // Kept for comparing addresses only. The second Build gives this object up, so it must not be
    // dereferenced afterwards.
    SceneObject* wall = Preview();
    // The wall's preview had noted both planks without using them, so the campfire can still
    // choose from all three entries.
    Build("Campfire");
    ASSERT_NE(Preview(), nullptr);
    EXPECT_NE(Preview(), wall);
    app.Frames(1);
    EXPECT_EQ(FindAll<ObjectPlaceUtility>().size(), 1u) << "only the campfire is held";
    FacePlot();
    Click(0);
    EXPECT_EQ(Held().size(), 1u) << "the campfire took a plank and the stone";
    EXPECT_EQ(Held()[0]->id, BuildingMaterials::kPlankId);
}

TEST_F(Building, TheWeaponInHandGoesWhilePlacingAndItsKeyBringsItBack) {
    Item* rifle = Carry(Arsenal::WeaponItem("Rifle"));
    // A panel's equip event comes a frame after the item is added, so the weapon key is pressed
    // only after these frames.
    app.Frames(2);
    auto* weapons = FindFirst<WeaponManager>(true);
    ASSERT_NE(weapons, nullptr);
    app.Key(KeyCode::Alpha1, true);
    app.Frames(1);
    app.Key(KeyCode::Alpha1, false);
    app.Seconds(0.6f);
    ASSERT_NE(weapons->activeWeapon, nullptr);
    // Ties the weapon in hand to the item added above, so the checks on its object below are about
    // this rifle.
    ASSERT_EQ(weapons->activeWeapon->currentItem.get(), rifle);
    SceneObject* held = weapons->activeWeapon->sceneObject();
    Plank();
    Plank();
    Build("Wall");
    FacePlot();
    EXPECT_FALSE(held->activeSelf()) << "put away while placing";
    Click(0);
    EXPECT_EQ(Preview(), nullptr);
    app.Seconds(0.6f);
    // Placing the wall does not bring the weapon back, even after as long a wait as the first draw
    // was given.
    EXPECT_FALSE(held->activeSelf());
    app.Key(KeyCode::Alpha1, true);
    app.Frames(1);
    app.Key(KeyCode::Alpha1, false);
    app.Frames(1);
    EXPECT_TRUE(held->activeSelf()) << "the rifle's key shows it again";
    EXPECT_EQ(weapons->activeWeapon->sceneObject(), held);
}

// As a player does it: pick up the pile, open the column with the inventory key, choose the wall.
TEST_F(Building, APlayerTakesThePileOpensTheColumnAndBuildsAWall) {
    int taken = 0;
    for (Item* item : FindAll<Item>())
        if (item->id == BuildingMaterials::kPlankId || item->id == BuildingMaterials::kStoneId)
            if (inventory->AddItem(item)) ++taken;
    // Ten entries are picked up here; the wall takes two of them, which gives the eight at the
    // end.
    EXPECT_EQ(taken, 10);
    // The column is part of the inventory screen: it opens and closes with it.
    auto* screen = inventory->sceneObject()->GetComponentInParent<Canvas>();
    EXPECT_EQ(manager->sceneObject()->GetComponentInParent<Canvas>(), screen);
    EXPECT_FALSE(screen->enabled());
    app.Key(KeyCode::Tab, true);
    app.Frames(1);
    app.Key(KeyCode::Tab, false);
    app.Frames(1);
    EXPECT_TRUE(InventoryManager::showInventory);
    EXPECT_TRUE(screen->enabled());
    EXPECT_TRUE(Cursor::visible());
    // Goes through the real button this time, so the screen must be open and the button in reach
    // before the press.
    ASSERT_TRUE(app.Press("Wall"));
    app.Frames(2);
    EXPECT_NE(Preview(), nullptr);
    EXPECT_FALSE(screen->enabled());
    FacePlot();
    Click(0);
    EXPECT_EQ(inventory->inventoryItems.size(), 8u);
}

}  // namespace

namespace {

// The yard's whole field is open ground: its pile builds a campfire anywhere on it.
TEST(BuildingInTheYard, ThePileThereBuildsACampfireOnTheField) {
    // Takes the range's settings and changes just the scene.
    testing_support::TestApp::Settings settings = kit_test::Range();
    settings.options.scene = "KitYard";
    testing_support::TestApp app(settings);
    app.Frames(30);
    auto* inventory = FindFirst<MGInventory::MGInventory>(true);
    auto* manager = FindFirst<BuildingManager>(true);
    ASSERT_NE(inventory, nullptr);
    ASSERT_NE(manager, nullptr);
    int plank = 0;
    int stone = 0;
    for (Item* item : FindAll<Item>()) {
        // The counter is tested before AddItem, so once one plank is in, further planks are left
        // on the ground. A refused add keeps the counter at zero and the next plank is tried.
        if (item->id == BuildingMaterials::kPlankId && plank == 0 && inventory->AddItem(item)) ++plank;
        if (item->id == BuildingMaterials::kStoneId && stone == 0 && inventory->AddItem(item)) ++stone;
    }
    // Neither counter can pass 1, so a sum of 2 can only be one plank and one stone, exactly the
    // campfire's cost.
    ASSERT_EQ(plank + stone, 2);
    // The inventory key opens the yard's inventory screen with the column on it and frees the cursor.
    auto* screen = inventory->sceneObject()->GetComponentInParent<Canvas>();
    EXPECT_FALSE(screen->enabled());
    app.Key(KeyCode::Tab, true);
    app.Frames(1);
    app.Key(KeyCode::Tab, false);
    app.Frames(1);
    EXPECT_TRUE(screen->enabled());
    EXPECT_TRUE(Cursor::visible());
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::None);
    ASSERT_TRUE(app.Press("Campfire"));
    app.Frames(2);
    EXPECT_FALSE(screen->enabled());
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::Locked);
    auto* controller = FindFirst<FPSController>();
    // Off the spawn pad, which is no ground to build on.
    controller->transform()->SetPosition({-3, 1.1f, -34});
    // Clears the motion the player had before the move, so that it stays where it was put.
    controller->moveDirection = Vector3::zero;
    controller->_mouseAbsolute = Vector2(0, -40);
    app.Frames(20);
    auto* placement = FindFirst<ObjectPlacement>(true);
    ASSERT_TRUE(placement->placing());
    EXPECT_TRUE(placement->objectToPlace->GetComponent<ObjectPlaceUtility>()->canPlaceObject);
    app.Key(KeyCode::Mouse0, true);
    app.Frames(1);
    app.Key(KeyCode::Mouse0, false);
    app.Frames(1);
    EXPECT_FALSE(placement->placing());
    EXPECT_TRUE(inventory->inventoryItems.empty());
    // A placed building keeps its ObjectPlaceUtility, so one is still found here; a cancelled
    // preview would leave none.
    EXPECT_EQ(FindAll<ObjectPlaceUtility>().size(), 1u);
}

}  // namespace
