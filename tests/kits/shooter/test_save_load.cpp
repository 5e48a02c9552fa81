// Saving and loading a scene at run time: F5 writes the five records, F9 loads the scene again and
// restores the player, the characters, the inventory and the world's items from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/store/DataFolder.h"
#include "kits/shooter/ai/NPC.h"
#include "kits/shooter/ai/ZombieNPC.h"
#include "kits/shooter/building/BuildingManager.h"
#include "kits/shooter/building/BuildingMaterials.h"
#include "kits/shooter/building/ObjectPlaceUtility.h"
#include "kits/shooter/building/ObjectPlacement.h"
#include "kits/shooter/inventory/Consumables.h"
#include "kits/shooter/inventory/InventoryManager.h"
#include "kits/shooter/inventory/LootBox.h"
#include "kits/shooter/player/UseObjects.h"
#include "kits/shooter/range/BoothLamps.h"
#include "kits/shooter/save/SaveData.h"
#include "kits/shooter/save/SaveFile.h"
#include "tests/kits/shooter/ArmedRangeTest.h"

using engine::Vector3;

namespace {

// Drives saving, loading, restarting and level changes the way a player does, by key presses and
// by stepping into gates, then checks the living scene, the log and the record files on disk.
// SaveLoad reads and rewrites the KitRange records by suffix and fetches its handles anew after
// each F9, since a load replaces the scene and sometimes the player's rig. LevelTrip builds on it
// for trips between scenes, where the rig travels and the scene's own objects stay behind. State
// that outlives a scene, such as SaveData::instance, isPlayerDead and showInventory, is checked
// after the change. A pointer to a scene object must be looked up again after a load, while one
// into a surviving rig stays usable.
std::string Contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    // A file that does not exist yields an empty string here, so a missing record shows up as a
    // failed text comparison and not as an error of its own.
    text << in.rdbuf();
    return text.str();
}

class SaveLoad : public kit_test::ArmedRangeTest {
  public:
    // The loop ends because each RemoveItem takes the front entry off the list.
    SaveLoad() {
        // The range gives a bottle of water at the start; these tests count their own entries.
        while (!inventory->inventoryItems.empty()) inventory->RemoveItem(inventory->inventoryItems.front());
        app.Frames(1);
    }
    void Put(const char* suffix, const std::string& text) {
        // Replaces the whole file. The temporary stream is closed at the end of the statement, so
        // the text is on disk before the next key press or read. The suffix carries its own
        // leading underscore.
        std::ofstream(MGInventory::SaveFile::PathOf("KitRange", suffix), std::ios::binary) << text;
    }
    std::string Read(const char* suffix) {
        return Contents(MGInventory::SaveFile::PathOf("KitRange", suffix));
    }

    // F9, then the reloaded scene's first frames; the fixture's handles point at the new scene.
    void LoadAgain() {
        Tap(engine::KeyCode::F9);
        app.Frames(5);
        // If the rig survived the load these lookups return the same objects as before; if it was
        // replaced, the old handles belong to a destroyed rig and must not be used.
        controller = engine::FindFirst<MossgateFPS::FPSController>();
        stats = engine::FindFirst<MossgateFPS::PlayerStats>();
        inventory = engine::FindFirst<MGInventory::MGInventory>(true);
        manager = engine::FindFirst<MossgateFPS::WeaponManager>(true);
    }

    MGInventory::InventoryItem* Entry(const std::string& title) const {
        // Entries without an item are passed over. With several entries of one title the first in
        // list order is returned, and null when there is none.
        for (MGInventory::InventoryItem* entry : inventory->inventoryItems)
            if (entry->item && entry->item->title == title) return entry;
        return nullptr;
    }

    // One rig, alive and registered, with one view, one HUD and one inventory screen, and the main
    // camera its own.
    static void ExpectOneLivingRig() {
        using MGInventory::SaveData;
        EXPECT_EQ(engine::FindAll<MossgateFPS::PlayerStats>().size(), 1u);
        EXPECT_FALSE(MossgateFPS::PlayerStats::isPlayerDead);
        engine::SceneObject* rig = engine::SceneObject::Find("GamePrefab");
        // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
        ASSERT_NE(rig, nullptr);
        EXPECT_EQ(SaveData::instance.get(), rig);
        for (const char* name : {"GamePrefab", "Camera Holder", "HUD", "Inventory Canvas"})
            EXPECT_EQ(Named(name), 1) << name;
        ASSERT_NE(engine::Camera::main(), nullptr);
        // A camera that belongs to the reloaded scene and took over as the main one would pass the
        // null check but fail here.
        EXPECT_TRUE(engine::Camera::main()->transform()->IsChildOf(rig->transform()));
    }
    static int Named(const std::string& name) {
        int n = 0;
        for (const auto& object : engine::World::Objects())
            if (object && !object->IsDestroyRequested() && object->name == name) ++n;
        return n;
    }

    static int Count(const std::string& title) {
        int n = 0;
        // Items that sit below a soldier in the hierarchy are not counted, so a medkit carried by
        // an NPC does not disturb the count of those in the world.
        for (MGInventory::Item* item : engine::FindAll<MGInventory::Item>())
            if (item->title == title && !item->sceneObject()->GetComponentInParent<MossgateFPS::NPC>()) ++n;
        return n;
    }
};

TEST_F(SaveLoad, F5WritesTheFiveRecordsOfTheSceneWithTheirKeysInOrder) {
    Tap(engine::KeyCode::F5);
    std::set<std::string> files;
    for (const auto& file : std::filesystem::directory_iterator(app.dataDir()))
        if (file.path().filename().string().starts_with("KitRange_"))
            files.insert(file.path().filename().string());
    // The comparison is of whole sets, so a sixth KitRange_ file, such as a persistence record,
    // fails the test just as a missing one does.
    EXPECT_EQ(files, (std::set<std::string>{"KitRange_playerData", "KitRange_charactersData",
                                            "KitRange_inventoryData", "KitRange_itemsLevelData",
                                            "KitRange_lootboxData"}));
    // Matching the start of the text fixes the order of the first keys as well as their presence.
    EXPECT_TRUE(
        Read("_playerData").starts_with("{\"health\":100,\"useConsumeSystem\":true,\"hydratation\":"));
    EXPECT_NE(Read("_playerData").find("\"camRotation\":{\"x\":"), std::string::npos);
    EXPECT_TRUE(Read("_charactersData").starts_with("{\"npcName\":[\"Assaulter\""));
    EXPECT_NE(Read("_charactersData").find("\"Friend\""), std::string::npos);
    // The arrays are empty because the constructor has cleared the inventory.
    EXPECT_TRUE(Read("_inventoryData").starts_with("{\"itemNames\":[],\"stackSize\":[],\"itemGridPos\":[]"));
    EXPECT_TRUE(Read("_itemsLevelData").starts_with("{\"itemPos\":[{\"x\":"));
}

TEST_F(SaveLoad, F9BringsBackThePlayerItsInventoryTheWorldAndTheCharacters) {
    // The two counts differ, 12 in the rifle and 40 loose, so a load that mixes up the stacks is
    // noticed.
    GiveWeapon("Rifle", 12);
    GiveAmmo("Rifle", 40);
    Draw("Rifle");
    Teleport({-30, 1.1f, 5});
    stats->health = 70;
    const int medkits = Count("Medkit");
    const int soldiers = static_cast<int>(engine::FindAll<MossgateFPS::NPC>().size());
    auto zombies = engine::FindAll<MossgateFPS::ZombieNPC>();
    ASSERT_FALSE(zombies.empty());
    zombies[0]->isWorried = true;
    // Positions, cells and counts are copied as plain values because the objects they come from do
    // not outlast the reload.
    const Vector3 zombieAt = zombies[0]->transform()->position();
    ASSERT_NE(Entry("Rifle ammo"), nullptr);
    const int ammoX = Entry("Rifle ammo")->x;
    const int ammoY = Entry("Rifle ammo")->y;
    Tap(engine::KeyCode::F5);
    EXPECT_EQ(manager->GetActiveWeaponIndex(), 0);

    // Everything changed from here on must be undone by the load: z goes back from -10 to 5,
    // health from 20 to 70, and the dropped ammunition returns to its cell.
    Teleport({-30, 1.1f, -10});
    stats->health = 20;
    inventory->DropItem(Entry("Rifle ammo"));
    LoadAgain();

    EXPECT_TRUE(app.log().Contains("Load started"));
    EXPECT_NEAR(Player()->position().z, 5, 0.2f);
    EXPECT_EQ(stats->health, 70);
    // Two entries: the loose ammunition and the rifle, which counts as an entry although it sits
    // in an equipment panel.
    ASSERT_EQ(inventory->inventoryItems.size(), 2u);
    MGInventory::InventoryItem* restored = Entry("Rifle ammo");
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->x, ammoX);
    EXPECT_EQ(restored->y, ammoY);
    EXPECT_EQ(restored->item->stackSize, 40);
    ASSERT_NE(inventory->equipmentPanels[0]->equipedItem.get(), nullptr);
    EXPECT_EQ(inventory->equipmentPanels[0]->equipedItem->title, "Rifle");
    EXPECT_EQ(inventory->equipmentPanels[0]->equipedItem->stackSize, 12);
    // The weapon is not expected in hand straight after the load; a second is allowed for it to be
    // drawn again.
    app.Seconds(1);
    ASSERT_NE(manager->activeWeapon, nullptr);
    EXPECT_EQ(manager->activeWeapon->weaponName, "Rifle");
    EXPECT_EQ(manager->GetActiveWeaponIndex(), 0);
    // The world: no ammunition box left where it was dropped after the save, the range's own items.
    EXPECT_EQ(Count("Medkit"), medkits);
    EXPECT_EQ(static_cast<int>(engine::FindAll<MossgateFPS::NPC>().size()), soldiers);
    // The alarmed zombie comes back alarmed (and alarms the field in turn).
    EXPECT_NE(Read("_charactersData").find("\"zombieIsWorried\":[true"), std::string::npos);
    const auto back = engine::FindAll<MossgateFPS::ZombieNPC>();
    EXPECT_EQ(back.size(), zombies.size());
    // Since the alarm spreads, a worried zombie alone proves little; it must also stand near the
    // saved place. The 3 m allow for its movement since the load.
    EXPECT_TRUE(std::any_of(back.begin(), back.end(), [&](MossgateFPS::ZombieNPC* zombie) {
        return zombie->isWorried && (zombie->transform()->position() - zombieAt).magnitude() < 3;
    }));
}

TEST_F(SaveLoad, DeadSoldiersAreNotSaved) {
    auto soldiers = engine::FindAll<MossgateFPS::NPC>();
    ASSERT_GE(soldiers.size(), 2u);
    soldiers[0]->Death();
    // Two frames let the death take effect before the save.
    app.Frames(2);
    Tap(engine::KeyCode::F5);
    const std::string characters = Read("_charactersData");
    int named = 0;
    // Counts the quoted name, resuming one character past each match. With the same loop for
    // Friend below, four soldiers of whom one is dead must give three names.
    for (std::size_t at = characters.find("\"Assaulter\""); at != std::string::npos;
         at = characters.find("\"Assaulter\"", at + 1))
        ++named;
    for (std::size_t at = characters.find("\"Friend\""); at != std::string::npos;
         at = characters.find("\"Friend\"", at + 1))
        ++named;
    EXPECT_EQ(named, static_cast<int>(soldiers.size()) - 1);
}

TEST_F(SaveLoad, BadRecordsAreLoggedAndTheRestIsRestored) {
    Tap(engine::KeyCode::F5);
    std::string player = Read("_playerData");
    // A stamp from a longer earlier run, and an inventory file that is not a record.
    const std::size_t stamp = player.find("\"hydratationTimer\":");
    // Replaces the text from the key up to the next comma, so the key must be present and must not
    // be the last one in the record. If it were missing, replace would throw on the npos position.
    player.replace(stamp, player.find(',', stamp) - stamp, "\"hydratationTimer\":99999");
    Put("_playerData", player);
    // The text breaks off inside the array, so the record cannot be parsed at all.
    Put("_inventoryData", "{\"itemNames\":[\"Nope\",");
    Teleport({-30, 1.1f, -10});
    LoadAgain();
    EXPECT_TRUE(app.log().Contains("KitRange_inventoryData: unreadable save record, read as empty"));
    // The unreadable inventory does not stop the player record from being applied: the player is
    // back where F5 was pressed and not at z -10.
    EXPECT_NEAR(Player()->position().z, 0, 0.2f);
    // The stamp of 99999 lies far ahead of this run's clock and must be brought back to the
    // present time or earlier.
    EXPECT_LE(stats->hydrationTimer, engine::Time::time());
    EXPECT_TRUE(inventory->inventoryItems.empty());

    // Unknown titles are skipped, uneven arrays read to the shortest, a taken cell takes the first
    // free area and a full grid drops the rest in front of the player.
    std::string names = "\"Nope\"";
    std::string sizes = "1";
    std::string cells = "{\"x\":0,\"y\":0}";
    for (int i = 0; i < 21; ++i) {
        names += ",\"Medkit\"";
        sizes += ",1";
        cells += ",{\"x\":0,\"y\":0}";
    }
    // This makes 23 names but 22 sizes and 22 cells, so the last name is ignored. Of the 22
    // entries read, Nope is unknown, which leaves 21 medkits that all ask for cell 0,0.
    Put("_inventoryData", "{\"itemNames\":[" + names + ",\"Medkit\"],\"stackSize\":[" + sizes +
                              "],\"itemGridPos\":[" + cells + "],\"activeWeaponIndex\":-1}");
    const int lying = Count("Medkit");
    LoadAgain();
    EXPECT_TRUE(app.log().Contains("Find item with arg: Nope Item not found in database"));
    // The grid holds 20 medkits, so the 21st ends up on the ground and raises the count of those
    // lying about by one.
    EXPECT_EQ(inventory->inventoryItems.size(), 20u);
    EXPECT_EQ(Count("Medkit"), lying + 1);
}

TEST_F(SaveLoad, LoadingWhileDeadLeavesOneLivingPlayer) {
    Tap(engine::KeyCode::F5);
    stats->ApplyDamage(1000);
    app.Frames(3);
    ASSERT_TRUE(MossgateFPS::PlayerStats::isPlayerDead);
    // Kept for comparison alone; after the load it may point to a destroyed object and must not be
    // followed.
    engine::SceneObject* dead = MGInventory::SaveData::instance.get();
    LoadAgain();
    ExpectOneLivingRig();
    EXPECT_NE(MGInventory::SaveData::instance.get(), dead);
    // The save was made before the damage, so the new rig gets the saved 100.
    EXPECT_EQ(stats->health, 100);
    // The new rig plays on: it goes through a load of its own.
    stats->health = 55;
    Tap(engine::KeyCode::F5);
    LoadAgain();
    ExpectOneLivingRig();
    EXPECT_EQ(stats->health, 55);
}

TEST_F(SaveLoad, RestartingWhileDeadLeavesOneLivingPlayer) {
    stats->ApplyDamage(1000);
    app.Frames(3);
    ASSERT_TRUE(MossgateFPS::PlayerStats::isPlayerDead);
    Tap(engine::KeyCode::T);
    app.Frames(5);
    ExpectOneLivingRig();
    // The restart goes through the key and not through LoadAgain, so the fixture's stats still
    // belongs to the rig that died. The living player has to be looked up.
    const auto players = engine::FindAll<MossgateFPS::PlayerStats>();
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0]->health, 100);
}

TEST_F(SaveLoad, TheRigGoesThroughALoadAsItIsKeepingItsStamina) {
    engine::SceneObject* rig = MGInventory::SaveData::instance.get();
    ASSERT_NE(rig, nullptr);
    Tap(engine::KeyCode::F5);
    // Set after the save. A rebuilt rig would start with its own stamina, so finding about 40
    // after the load shows that the old one was carried through.
    stats->stamina = 40;
    LoadAgain();
    EXPECT_EQ(MGInventory::SaveData::instance.get(), rig);
    ExpectOneLivingRig();
    // Stamina is not saved: the rig kept its own, which only goes on filling slowly.
    EXPECT_NEAR(stats->stamina, 40, 1);
    // Restarting alive keeps the rig too, back at the entry point.
    Teleport({-30, 1.1f, 10});
    Tap(engine::KeyCode::T);
    app.Frames(5);
    EXPECT_EQ(MGInventory::SaveData::instance.get(), rig);
    // The teleport put the player about 32 m from the entry point, so being within half a metre of
    // it means that the restart moved the rig there.
    EXPECT_NEAR((Player()->position() - Vector3(0, 1.1f, -2)).magnitude(), 0, 0.5f);
    ExpectOneLivingRig();
}

TEST_F(SaveLoad, WithoutASaveF9SaysSoAndChangesNothing) {
    LoadAgain();
    EXPECT_TRUE(app.log().Contains("No save data found data found"));
    // The flag is static and outlives the scene, so it must be down after the refused load; the
    // log line alone would not show that.
    EXPECT_FALSE(MGInventory::SaveData::loadDataTrigger);
}

}  // namespace

namespace {

// Adds travel between scenes to the save fixture, with the same cleared inventory at the start.
// Each trip has to begin in the scene that holds the named gate, so a test alternates between the
// gate to the yard and the gate back.
class LevelTrip : public SaveLoad {
  public:
    // Walks the player into the gate named `gate` and waits for the other scene to settle.
    void Through(const char* gate, const char* scene) {
        engine::SceneObject* sheet = engine::SceneObject::Find(gate);
        ASSERT_NE(sheet, nullptr) << gate;
        // The player is set straight into the gate, slightly below its centre, and the gate reacts
        // to the player being there.
        Player()->SetPosition(sheet->transform()->position() + Vector3(0, -0.3f, 0));
        // The scene change does not happen within this call, so the frames are stepped until the
        // other scene is active; the five frames after it let its objects start. A failure here
        // leaves only this helper, and the test goes on in the old scene.
        ASSERT_TRUE(app.Until([&] { return engine::Scenes::GetActiveScene().name == scene; }, 2)) << scene;
        app.Frames(5);
        controller = engine::FindFirst<MossgateFPS::FPSController>();
        stats = engine::FindFirst<MossgateFPS::PlayerStats>();
        inventory = engine::FindFirst<MGInventory::MGInventory>(true);
        manager = engine::FindFirst<MossgateFPS::WeaponManager>(true);
    }
    static MGInventory::LootBox* Box(const char* name) {
        // The result belongs to the current scene, so tests call this again after a trip or a load
        // and do not keep the pointer.
        for (MGInventory::LootBox* box : engine::FindAll<MGInventory::LootBox>(true))
            if (box->sceneObject()->name == name) return box;
        return nullptr;
    }
};

TEST_F(LevelTrip, ADroppedItemAndAnEmptiedCrateStayInTheRangeWhileTheInventoryTravels) {
    GiveWeapon("Rifle", 9);
    MGInventory::Item* medkit = Give(MGInventory::ConsumableItem("Medkit"));
    inventory->DropItem(inventory->FindEntry(medkit));
    app.Frames(2);
    // Read after two frames, once the drop has taken effect, and copied because the item itself
    // goes away with the range.
    const Vector3 dropped = medkit->transform()->position();
    MGInventory::LootBox* crate = Box("Supply Crate");
    ASSERT_NE(crate, nullptr);
    // The items are destroyed and the list is then cleared, so the crate is left empty and holds
    // no pointers to destroyed items when its state is recorded.
    for (MGInventory::Item* item : crate->lootBoxItems) engine::Destroy(item->sceneObject());
    crate->lootBoxItems.clear();
    // The other crate serves as a control: it has to be full now and again after the return, so
    // emptying one crate must not empty them all.
    ASSERT_FALSE(Box("Medical Crate")->lootBoxItems.empty());
    stats->health = 64;
    engine::SceneObject* rig = MGInventory::SaveData::instance.get();
    auto* use = engine::FindFirst<MossgateFPS::UseObjects>();
    ASSERT_NE(use->TrainC.get(), nullptr);
    // Well into the run: the yard's radiation, far away, must not tick on its first frame.
    app.Seconds(1.5f);

    Through("Gate to the Yard", "KitYard");
    EXPECT_EQ(MGInventory::SaveData::instance.get(), rig);
    ExpectOneLivingRig();
    // The rig survives but this reference led to an object of the range, so it must read as null
    // in the yard.
    EXPECT_EQ(use->TrainC.get(), nullptr) << "the range's booth stayed behind";
    EXPECT_NEAR((Player()->position() - Vector3(0, 1.1f, -40)).magnitude(), 0, 0.5f);
    EXPECT_EQ(stats->health, 64);
    ASSERT_EQ(inventory->inventoryItems.size(), 1u);
    EXPECT_EQ(inventory->inventoryItems[0]->item->title, "Rifle");
    EXPECT_EQ(inventory->inventoryItems[0]->item->stackSize, 9);
    EXPECT_TRUE(MGInventory::SaveData::instance);

    Through("Gate to the Range", "KitRange");
    EXPECT_TRUE(app.log().Contains("Loading scene persistence"));
    EXPECT_NEAR((Player()->position() - Vector3(0, 1.1f, -2)).magnitude(), 0, 0.5f);
    ASSERT_EQ(inventory->inventoryItems.size(), 1u);
    EXPECT_EQ(inventory->inventoryItems[0]->item->title, "Rifle");
    bool lying = false;
    // The range has medkits of its own, so the title is not enough; the item must also lie within
    // 0.3 m of the place where it was dropped.
    for (MGInventory::Item* item : engine::FindAll<MGInventory::Item>())
        if (item->title == "Medkit" && (item->transform()->position() - dropped).magnitude() < 0.3f)
            lying = true;
    EXPECT_TRUE(lying);
    EXPECT_TRUE(Box("Supply Crate")->lootBoxItems.empty());
    EXPECT_FALSE(Box("Medical Crate")->lootBoxItems.empty());
    EXPECT_EQ(MGInventory::SaveData::instance.get(), rig);
    ExpectOneLivingRig();
    // The pointer in use is still good because the rig is the same one; what it refers to must now
    // be the booth of the newly loaded range.
    EXPECT_EQ(use->TrainC.get(), engine::FindFirst<MossgateFPS::BoothLamps>());
}

TEST_F(LevelTrip, LeavingMidSearchOrMidPlacementLeavesNothingBehind) {
    MGInventory::LootBox* medical = Box("Medical Crate");
    // Taken before the search starts and compared after the round trip, so items lost from the
    // crate or added to it both show.
    const std::size_t inside = medical->lootBoxItems.size();
    ASSERT_GE(inside, 1u);
    inventory->SearchLootBox(medical);
    app.Frames(2);
    ASSERT_TRUE(MossgateFPS::InventoryManager::showInventory);

    Through("Gate to the Yard", "KitYard");
    EXPECT_FALSE(MossgateFPS::InventoryManager::showInventory);
    // The searched crate stays behind with its scene, so the inventory, which travels, must let go
    // of it.
    EXPECT_EQ(inventory->activeLootBox, nullptr);
    // During a search the crate's items have inventory entries too. Once the search is broken off,
    // no entry may be left with an x of 9000 or more or without an item.
    for (MGInventory::InventoryItem* entry : inventory->inventoryItems) {
        EXPECT_LT(entry->x, 9000);
        EXPECT_TRUE(entry->item);
    }

    // A wall being placed in the yard when the player walks back.
    for (int i = 0; i < 2; ++i) Give(MossgateFPS::BuildingMaterials::PlankItem());
    auto* builder = engine::FindFirst<MossgateFPS::BuildingManager>(true);
    auto* placement = engine::FindFirst<MossgateFPS::ObjectPlacement>(true);
    ASSERT_TRUE(builder && placement);
    // Asks for two planks, which is all the inventory holds, so an abandoned placement that kept
    // them would leave the player with none.
    builder->Build({MossgateFPS::BuildingMaterials::kPlankId}, {2}, builder->buildings[0].BuildingObject);
    app.Frames(2);
    ASSERT_TRUE(placement->placing());

    Through("Gate to the Range", "KitRange");
    // The builder and the placement belong to the travelling rig, so the pointer fetched in the
    // yard can still be asked here.
    EXPECT_FALSE(placement->placing());
    EXPECT_EQ(engine::FindFirst<MossgateFPS::ObjectPlaceUtility>(), nullptr);
    // Counts entries and not stack sizes: both planks must be back as separate entries.
    int planks = 0;
    for (MGInventory::InventoryItem* entry : inventory->inventoryItems)
        if (entry->item && entry->item->title == "Plank") ++planks;
    EXPECT_EQ(planks, 2);
    EXPECT_EQ(Box("Medical Crate")->lootBoxItems.size(), inside);
}

TEST_F(LevelTrip, LeavingTheKitsLevelsTakesTheRigAway) {
    // Loads the menu directly by name, since this is about leaving the levels altogether and not
    // about passing through a gate.
    engine::Scenes::LoadScene("KitMenu");
    ASSERT_TRUE(app.Until([] { return engine::Scenes::GetActiveScene().name == "KitMenu"; }, 2));
    app.Frames(2);
    EXPECT_EQ(Named("GamePrefab"), 0);
    EXPECT_EQ(Named("HUD"), 0);
    EXPECT_TRUE(engine::FindAll<MossgateFPS::PlayerStats>(true).empty());
    // With the instance released, the way back into the range has to produce a new rig. The
    // fixture's handles still belong to the old one, so the last check relies on fresh lookups
    // alone.
    EXPECT_FALSE(MGInventory::SaveData::instance);

    engine::Scenes::LoadScene("KitRange");
    ASSERT_TRUE(app.Until([] { return engine::Scenes::GetActiveScene().name == "KitRange"; }, 2));
    app.Frames(5);
    ExpectOneLivingRig();
}

TEST_F(LevelTrip, F9PutsBackTheCratesAsSavedAndMidSearchTakenItemsOnlyInTheInventory) {
    MGInventory::LootBox* supply = Box("Supply Crate");
    MGInventory::LootBox* medical = Box("Medical Crate");
    ASSERT_TRUE(supply && medical);
    for (MGInventory::Item* item : supply->lootBoxItems) engine::Destroy(item->sceneObject());
    supply->lootBoxItems.clear();
    // Mid-search of the medical crate: its first item taken into the main grid.
    inventory->SearchLootBox(medical);
    app.Frames(1);
    const std::size_t before = medical->lootBoxItems.size();
    ASSERT_GE(before, 1u);
    // While the crate is open its items have entries in the inventory, so the first one can be
    // found there.
    MGInventory::InventoryItem* first = inventory->FindEntry(medical->lootBoxItems[0]);
    ASSERT_NE(first, nullptr);
    // Copied as a string because the entry is removed on the next line and the item does not
    // outlast the load.
    const std::string taken = first->item->title;
    // The entry from the search is removed before the item is added to the main grid, so the item
    // does not end up with two entries.
    inventory->RemoveInventoryItem(first);
    ASSERT_TRUE(inventory->AddItem(medical->lootBoxItems[0]));
    Tap(engine::KeyCode::F5);
    LoadAgain();
    EXPECT_TRUE(Box("Supply Crate")->lootBoxItems.empty());
    // The taken item must come back in one place only: a crate of three returns with two, and the
    // third is in the inventory.
    EXPECT_EQ(Box("Medical Crate")->lootBoxItems.size(), before - 1);
    EXPECT_NE(Entry(taken), nullptr);
    for (MGInventory::InventoryItem* entry : inventory->inventoryItems) EXPECT_LT(entry->x, 9000);
}

TEST_F(LevelTrip, OnlyThePlayerOpensAGate) {
    MGInventory::Item* water = Give(MGInventory::ConsumableItem("Food"));
    inventory->DropItem(inventory->FindEntry(water));
    // The item is put exactly at the gate's position and left there for ten frames; if any object
    // could open the gate, the scene would have changed.
    water->transform()->SetPosition(engine::SceneObject::Find("Gate to the Yard")->transform()->position());
    app.Frames(10);
    EXPECT_EQ(engine::Scenes::GetActiveScene().name, "KitRange");
}

TEST_F(LevelTrip, AFreshStartIgnoresOldPersistenceAndForgettingRemovesIt) {
    // A valid record with no items in it. Were it applied, the range would come up without its
    // items, so an unchanged item count shows that it was ignored.
    Put("_persistenceItems", "{\"itemPos\":[],\"itemRot\":[],\"itemName\":[],\"itemStackSize\":[]}");
    const std::size_t items = engine::FindAll<MGInventory::Item>().size();
    // After this the fixture's handles belong to the previous run, so the checks below go through
    // fresh lookups, static calls and the disk.
    app.Restart(kit_test::Range());
    app.Frames(30);
    EXPECT_FALSE(app.log().Contains("Loading scene persistence"));
    EXPECT_EQ(engine::FindAll<MGInventory::Item>().size(), items);
    MGInventory::SaveData::ClearScenePersistence();
    EXPECT_FALSE(std::filesystem::exists(MGInventory::SaveFile::PathOf("KitRange", "_persistenceItems")));
    EXPECT_TRUE(app.log().Contains("Persistence for all levels in build was removed"));
}

}  // namespace
