/*
 * Collects the state of the player, characters, inventory, loose items and loot boxes into
 * records, writes them per scene and puts them back after a scene load. A full load runs in two
 * halves: the load key fills pending_ and starts the scene load, then OnFrame in the loaded scene
 * calls Load, which moves the records out and restores them. The two halves meet through static
 * members. Level changes use the same collectors for items and boxes but files of their own,
 * written by LeaveLevel and read by LoadLevelPersistence. A flag raised before a scene load tells
 * AfterSceneLoad whether the rig stays or is destroyed.
 */
#include "kits/shooter/save/SaveData.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/DataFolder.h"
#include "kits/shooter/ai/CoverList.h"
#include "kits/shooter/ai/NPC.h"
#include "kits/shooter/ai/ZombieNPC.h"
#include "kits/shooter/building/ObjectPlacement.h"
#include "kits/shooter/inventory/AddItemsOnStart.h"
#include "kits/shooter/inventory/GridSlot.h"
#include "kits/shooter/inventory/InventoryItem.h"
#include "kits/shooter/inventory/InventoryManager.h"
#include "kits/shooter/inventory/Item.h"
#include "kits/shooter/inventory/LootBox.h"
#include "kits/shooter/inventory/MGInventory.h"
#include "kits/shooter/player/FPSController.h"
#include "kits/shooter/player/PlayerStats.h"
#include "kits/shooter/save/AssetsDatabase.h"
#include "kits/shooter/save/SaveFile.h"
#include "kits/shooter/weapons/Weapon.h"
#include "kits/shooter/weapons/WeaponManager.h"

namespace MGInventory {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using MossgateFPS::NPC;
using MossgateFPS::ZombieNPC;

// Static because a pending load must outlive the component that asked for it: ReplaceDeadRig
// destroys the rig carrying that component, and the SaveData of the new rig then finishes the
// load.
bool SaveData::loadDataTrigger = false;
engine::Ref<SceneObject> SaveData::instance;
engine::Ref<SaveData> SaveData::saveInstance;
SaveData::Records SaveData::pending_;
bool SaveData::arriving = false;
// Good for one load: KeepRigThroughLoad raises it and the next single-mode load uses it up.
bool SaveData::keepRigThroughLoad_ = false;
engine::Template SaveData::replacement_;
// Zero means no listener yet; a later rig's OnStart finds another value and adds no second one.
int SaveData::sceneLoadedToken_ = 0;

namespace {

// The bool exists only so that the Register call runs during static initialization; nothing reads
// its value.
[[maybe_unused]] const bool registered =
    engine::Statics::Register(&SaveData::loadDataTrigger, [] { SaveData::ResetState(); });

std::string ActiveScene() {
    return engine::Scenes::GetActiveScene().name;
}

template <class Record>
bool WriteRecord(const char* suffix, const Record& record) {
    const auto path = SaveFile::PathOf(ActiveScene(), suffix);
    return !path.empty() && SaveFile::Write(path, record);
}

template <class Record>
std::optional<Record> ReadRecord(const std::string& scene, const char* suffix) {
    const auto path = SaveFile::PathOf(scene, suffix);
    if (path.empty()) return std::nullopt;
    return SaveFile::Read<Record>(path);
}

// Items lying in the world: active and enabled, not held by a character.
LevelData WorldItems() {
    LevelData record;
    for (Item* item : engine::FindAll<Item>()) {
        if (!item->enabled() || item->sceneObject()->GetComponentInParent<NPC>() ||
            item->sceneObject()->GetComponentInParent<ZombieNPC>())
            continue;
        // The four lists grow together, so index i means the same item in each of them.
        // RestoreWorldItems relies on that.
        record.itemPos.push_back(item->transform()->position());
        record.itemRot.push_back(item->transform()->rotation());
        record.itemName.push_back(item->title);
        record.itemStackSize.push_back(item->stackSize);
    }
    return record;
}

bool InLootGrid(const InventoryItem* entry);

// The first inventory entry that shows the item decides: outside the loot grid the player has it,
// inside it the box still does. An item with no entry has not been taken.
bool Taken(const Item* item) {
    for (InventoryItem* entry : engine::FindAll<InventoryItem>(true))
        if (entry->item.get() == item) return !InLootGrid(entry);
    return false;
}

// Packs names and counts as text with a bar after each value. A box "Crate" holding 30 of "Ammo"
// and 1 "Knife" adds "Crate|" to the names, then "Ammo|Knife|" and "30|1|" as its elements.
LootBoxData LootBoxes() {
    LootBoxData record;
    for (LootBox* box : engine::FindAll<LootBox>(true)) {
        record.lootBoxSceneNames += box->sceneObject()->name + "|";
        std::string titles;
        std::string counts;
        for (Item* item : box->lootBoxItems) {
            // Mid-search, what the player already took is no longer the box's.
            if (!item || Taken(item)) continue;
            titles += item->title + "|";
            counts += std::to_string(item->stackSize) + "|";
        }
        // Pushed for an empty box too: element i has to belong to the i-th box name, and a skipped
        // box would shift the contents of those after it.
        record.itemNames.push_back(titles);
        record.stackSize.push_back(counts);
    }
    return record;
}

// Either coordinate at 9000 or above marks the loot grid: an entry at (9001, 0) is still in the
// box, one at (3, 2) is the player's.
bool InLootGrid(const InventoryItem* entry) {
    return entry->x >= 9000 || entry->y >= 9000;
}

// The "Camera Holder" that fell off the rig's dead player, or none.
SceneObject* FallenView(SceneObject* rig) {
    // A holder still parented under the rig has not fallen and gives null. A null rig gives null
    // as well, so callers can pass the registered rig without a check.
    auto* stats = rig ? rig->GetComponentInChildren<MossgateFPS::PlayerStats>(true) : nullptr;
    engine::Transform* view = stats ? stats->cameraHolder : nullptr;
    return view && !view->IsChildOf(rig->transform()) ? view->sceneObject() : nullptr;
}

PlayerStatsData CollectPlayer();
CharactersData CollectCharacters();
InventoryData CollectInventory(const MossgateFPS::WeaponManager* weaponManager);

}  // namespace

// Has to cover each static member of the class; one added later and left out here would carry its
// value into the next run.
void SaveData::ResetState() {
    loadDataTrigger = false;
    instance.reset();
    saveInstance.reset();
    pending_ = {};
    arriving = false;
    keepRigThroughLoad_ = false;
    replacement_ = {};
    // The scene table's listeners are cleared with it.
    sceneLoadedToken_ = 0;
}

void SaveData::OnStart() {
    // The first component to start keeps the slot. A later one removes only itself, not its
    // object; a duplicate rig is removed by RegisterPlayerInstance.
    if (saveInstance && saveInstance.get() != this) {
        engine::Destroy(this);
        return;
    }
    saveInstance = this;
    // Fills in only what the rig's setup left unset, searching inactive objects as well.
    if (!weaponManager) weaponManager = engine::FindFirst<MossgateFPS::WeaponManager>(true);
    if (!assetsDatabase) assetsDatabase = engine::FindFirst<AssetsDatabase>(true);
    if (sceneLoadedToken_ == 0)
        sceneLoadedToken_ = engine::Scenes::AddSceneLoaded([](const engine::Scene&, engine::LoadMode mode) {
            // The listener captures nothing and calls a static function, so it does not depend on
            // this component staying alive. Loads in another mode leave the rig alone.
            if (mode == engine::LoadMode::Single) AfterSceneLoad();
        });
}

void SaveData::OnDestroyed() {
    // The check keeps a duplicate that is being destroyed from emptying the slot of the component
    // that holds it.
    if (saveInstance.get() == this) saveInstance.reset();
}

void SaveData::KeepRigThroughLoad() {
    // Has to be raised before the scene loads; without it AfterSceneLoad destroys the rig.
    keepRigThroughLoad_ = true;
    // The preview stands in the scene being left.
    for (auto* placement : engine::FindAll<MossgateFPS::ObjectPlacement>(true))
        if (placement->placing()) placement->Cancel();
    MossgateFPS::InventoryManager::showInventory = false;
    for (MGInventory* inventory : engine::FindAll<MGInventory>(true))
        if (inventory->activeLootBox) inventory->SettleLootBox();
}

void SaveData::AfterSceneLoad() {
    // Read and lowered before any return, so that a flag raised for this load cannot keep the rig
    // through a later one.
    const bool kept = keepRigThroughLoad_;
    keepRigThroughLoad_ = false;
    SceneObject* rig = instance.get();
    // A template that TakeReplacement has not fetched by now is dropped, so it cannot bring a new
    // rig into some later scene.
    replacement_ = {};
    // LevelPoint marks the starting items as given when this is set, which must not happen to a
    // player who starts afresh.
    if (!kept) arriving = false;
    if (kept || !rig) return;
    // Left the kit's levels: the rig, and its view if it fell off a dead player, go at once, before
    // the new scene's first frame.
    engine::DestroyImmediate(FallenView(rig));
    // Goes after the view, because FallenView reaches the view through the rig's own PlayerStats.
    engine::DestroyImmediate(rig);
    ResetState();
}

void SaveData::OnFrame() {
    // Stands before the load below on purpose: looks queued by Load in this frame wait for the
    // next one, when the new soldiers have started. A soldier destroyed in between is skipped.
    if (!looks_.empty()) {
        for (auto& [npc, look] : looks_)
            if (npc) npc->lookPosition = look;
        looks_.clear();
    }
    if (loadDataTrigger) {
        engine::Log::Info("Attemp to load player save");
        Load();
        MossgateFPS::CoverList::sceneActiveNPC.clear();
        // Lowered only after Load, since LoadLevelPersistence does nothing while it is set and so
        // cannot replace what the load has restored.
        loadDataTrigger = false;
    }
    if (engine::Input::GetKeyDown(saveKeyCode)) Save();
    if (engine::Input::GetKeyDown(loadKeyCode)) {
        // Everything is read now: a file that goes bad while the scene loads changes nothing.
        ReadRecords(ActiveScene());
        KeepRigThroughLoad();
        // The active scene itself is loaded again, so the records are put into a newly built level
        // and not over the one being played.
        engine::Scenes::LoadScene(engine::Scenes::GetActiveScene().buildIndex);
        loadDataTrigger = true;
        ReplaceDeadRig();
    }
}

void SaveData::ReplaceDeadRig() {
    if (!MossgateFPS::PlayerStats::isPlayerDead) return;
    // Without a template the dead rig is kept and goes through the load as it is.
    if (!gamePrefab) {
        engine::Log::Warning("No player template to replace the dead player with");
        return;
    }
    // The view first, while the registered rig still leads to it.
    engine::Destroy(FallenView(instance.get()));
    engine::Destroy(instance);
    // Frees the slot at once: RegisterPlayerInstance on the new rig would otherwise take the old
    // one for the real player and destroy its own object.
    instance.reset();
    // Made once the old rig is gone, as the scene loads again: while it is still there, a new rig
    // waking would find the old one's parts.
    replacement_ = gamePrefab;
}

engine::Template SaveData::TakeReplacement() {
    // The exchange leaves an empty template behind, so a second caller gets none and one death
    // makes one rig.
    return std::exchange(replacement_, engine::Template{});
}

// Assigns all five slots, so a record that cannot be read empties its slot and nothing from an
// earlier read is mixed in.
void SaveData::ReadRecords(const std::string& scene) {
    pending_.player = ReadRecord<PlayerStatsData>(scene, SaveFile::kPlayer);
    pending_.characters = ReadRecord<CharactersData>(scene, SaveFile::kCharacters);
    pending_.inventory = ReadRecord<InventoryData>(scene, SaveFile::kInventory);
    pending_.items = ReadRecord<LevelData>(scene, SaveFile::kItemsLevel);
    pending_.loot = ReadRecord<LootBoxData>(scene, SaveFile::kLootbox);
}

namespace {

PlayerStatsData CollectPlayer() {
    PlayerStatsData player;
    // If there is no such component, the record keeps its default values for these fields; the
    // same goes for the camera and the controller below.
    if (auto* stats = engine::FindFirst<MossgateFPS::PlayerStats>()) {
        player.health = stats->health;
        player.useConsumeSystem = stats->useConsumeSystem;
        player.hydratation = stats->hydration;
        player.hydratationSubstractionRate = stats->hydrationSubstractionRate;
        player.thirstDamage = stats->thirstDamage;
        player.hydratationTimer = stats->hydrationTimer;
        player.satiety = stats->satiety;
        player.satietySubstractionRate = stats->satietySubstractionRate;
        player.hungerDamage = stats->hungerDamage;
        player.satietyTimer = stats->satietyTimer;
        player.playerPosition = stats->playerPosition;
        player.playerRotation = stats->playerRotation;
    }
    if (engine::Camera* camera = engine::Camera::main()) player.camRotation = camera->transform()->rotation();
    if (auto* controller = engine::FindFirst<MossgateFPS::FPSController>()) {
        player.targetDirection = controller->targetDirection;
        player.mouseAbsolute = controller->_mouseAbsolute;
        player.smoothMouse = controller->_smoothMouse;
    }
    return player;
}

CharactersData CollectCharacters() {
    // Only the living: a dead soldier saved would stand up again on the load.
    CharactersData characters;
    // Fills parallel lists, one push into each list per soldier; RestoreCharacters reads them by a
    // common index.
    for (NPC* npc : engine::FindAll<NPC>()) {
        if (npc->isDead()) continue;
        characters.npcName.push_back(npc->NPCNameInDatabase);
        characters.npcPos.push_back(npc->transform()->position());
        characters.npcRot.push_back(npc->transform()->rotation());
        characters.npcCurrentTarget.push_back(Vector3::zero);
        characters.npcLookAtTarget.push_back(npc->lookPosition);
    }
    for (ZombieNPC* zombie : engine::FindAll<ZombieNPC>()) {
        if (zombie->health <= 0) continue;
        characters.zombiePos.push_back(zombie->transform()->position());
        characters.zombieRot.push_back(zombie->transform()->rotation());
        // Health is not part of the record, so a wounded zombie comes back with whatever health
        // its template gives it.
        characters.zombieIsWorried.push_back(zombie->isWorried);
    }
    return characters;
}

InventoryData CollectInventory(const MossgateFPS::WeaponManager* weaponManager) {
    InventoryData inventory;
    for (InventoryItem* entry : engine::FindAll<InventoryItem>(true)) {
        // Entries of a box being searched are written with the box, as closing it would leave it.
        if (InLootGrid(entry) || !entry->item) continue;
        inventory.itemNames.push_back(entry->item->title);
        inventory.stackSize.push_back(entry->item->stackSize);
        // Cells are below 9000 here, and a float holds whole numbers exactly up to 16777216, so
        // the cast back to int in RestoreInventory gives the same cell: 3 becomes 3.0 and then 3
        // again.
        inventory.itemGridPos.push_back({static_cast<float>(entry->x), static_cast<float>(entry->y)});
    }
    // -1 stands for no weapon manager here, and RestoreInventory activates nothing for it.
    inventory.activeWeaponIndex = weaponManager ? weaponManager->GetActiveWeaponIndex() : -1;
    return inventory;
}

}  // namespace

// One file per record; a write that returns false does not stop the ones after it. While a box is
// being searched, an item still in its grid goes into the loot record and one already taken into
// the inventory record, so neither is saved twice.
void SaveData::Save() {
    WriteRecord(SaveFile::kPlayer, CollectPlayer());
    WriteRecord(SaveFile::kCharacters, CollectCharacters());
    WriteRecord(SaveFile::kInventory, CollectInventory(weaponManager));
    WriteRecord(SaveFile::kItemsLevel, WorldItems());
    WriteRecord(SaveFile::kLootbox, LootBoxes());
}

void SaveData::Load() {
    engine::Log::Info("Load started");
    if (!weaponManager) weaponManager = engine::FindFirst<MossgateFPS::WeaponManager>(true);
    if (!assetsDatabase) assetsDatabase = engine::FindFirst<AssetsDatabase>(true);
    Records records = std::move(pending_);
    // Moving from an optional leaves it holding a value, so without this reset a second Load would
    // pass the player check below with leftovers.
    pending_ = {};
    // The player record decides for the whole load: without it the other records are dropped too,
    // and the scene stays as it was built.
    if (!records.player) {
        engine::Log::Info("No save data found data found");
        return;
    }
    // The scene's starting items were given when it was played first; the record holds what is left.
    for (auto* start : engine::FindAll<MossgateFPS::AddItemsOnStart>(true)) start->spawned = true;
    RestorePlayer(*records.player);
    // A missing record counts as an empty one, so the scene's own characters, items and box
    // contents still go. Only the player record is required.
    RestoreCharacters(records.characters.value_or(CharactersData{}));
    // Has to come before the three restores below, as it would destroy the items they make. What
    // the new characters hold is passed over.
    ClearItems();
    RestoreInventory(records.inventory.value_or(InventoryData{}));
    RestoreWorldItems(records.items.value_or(LevelData{}));
    RestoreLoot(records.loot.value_or(LootBoxData{}));
}

void SaveData::RestorePlayer(const PlayerStatsData& record) {
    // Stamps are game time: a new app run starts its clock again, and a stamp ahead of it would
    // hold hunger and thirst still until the clock caught up.
    const float now = engine::Time::time();
    if (auto* stats = engine::FindFirst<MossgateFPS::PlayerStats>()) {
        stats->health = record.health;
        stats->useConsumeSystem = record.useConsumeSystem;
        stats->hydration = record.hydratation;
        stats->hydrationSubstractionRate = record.hydratationSubstractionRate;
        stats->thirstDamage = record.thirstDamage;
        // Saved at 950 and loaded when the clock shows 12, the stamp becomes 12; saved at 40 and
        // loaded at 300, it stays 40.
        stats->hydrationTimer = std::min(record.hydratationTimer, now);
        stats->satiety = record.satiety;
        stats->satietySubstractionRate = record.satietySubstractionRate;
        stats->hungerDamage = record.hungerDamage;
        stats->satietyTimer = std::min(record.satietyTimer, now);
    }
    if (SceneObject* player = SceneObject::FindWithTag("Player")) {
        player->transform()->SetPosition(record.playerPosition);
        player->transform()->SetRotation(record.playerRotation);
    }
    // The saved rotation was read from the main camera and is put back on the holder.
    if (SceneObject* holder = SceneObject::Find("Camera Holder"))
        holder->transform()->SetRotation(record.camRotation);
    if (auto* controller = engine::FindFirst<MossgateFPS::FPSController>()) {
        // The controller has look values of its own beside the transforms, so they are restored
        // along with the rotations.
        controller->targetDirection = record.targetDirection;
        controller->_mouseAbsolute = record.mouseAbsolute;
        controller->_smoothMouse = record.smoothMouse;
    }
}

void SaveData::RestoreCharacters(const CharactersData& record) {
    // Inactive characters go as well, and this happens before the database check: with no asset
    // list the scene ends up without characters.
    for (NPC* npc : engine::FindAll<NPC>(true)) engine::Destroy(npc->sceneObject());
    for (ZombieNPC* zombie : engine::FindAll<ZombieNPC>(true)) engine::Destroy(zombie->sceneObject());
    if (!assetsDatabase) return;
    for (std::size_t i = 0; i < record.npcName.size(); ++i) {
        const engine::Template made = assetsDatabase->FindNPC(record.npcName[i]);
        if (!made) {
            engine::Log::Warning("Soldier not found in database: " + record.npcName[i]);
            continue;
        }
        // Soldiers are made one unit above the saved spot, so one saved at y = 0 appears at y = 1;
        // zombies get their saved position unchanged.
        NPC* npc = engine::Instantiate<NPC>(made, record.npcPos[i] + Vector3::up, record.npcRot[i]);
        if (!npc) continue;
        npc->lookPosition = record.npcLookAtTarget[i];
        looks_.emplace_back(npc, record.npcLookAtTarget[i]);
    }
    const engine::Template zombie = assetsDatabase->ReturnZombie();
    if (!zombie) return;
    for (std::size_t i = 0; i < record.zombiePos.size(); ++i) {
        if (auto* made = engine::Instantiate<ZombieNPC>(zombie, record.zombiePos[i], record.zombieRot[i]))
            made->isWorried = record.zombieIsWorried[i];
    }
}

void SaveData::ClearInventory() {
    // The weapons let go of their items before the entries are removed, because ClearItems goes on
    // to destroy the items themselves.
    if (weaponManager) {
        // Put away without its animation or sound: the restore shows the saved weapon.
        if (weaponManager->activeWeapon) weaponManager->activeWeapon->sceneObject()->SetActive(false);
        weaponManager->activeWeapon = nullptr;
        weaponManager->weaponToUnhide = nullptr;
        for (MossgateFPS::Weapon* weapon : weaponManager->weapons) weapon->currentItem = nullptr;
    }
    if (auto* inventory = engine::FindFirst<MGInventory>(true)) {
        // A copy, because RemoveItem may change the inventory's own list, and changing a vector
        // while looping over it breaks the loop.
        const std::vector<InventoryItem*> entries = inventory->inventoryItems;
        for (InventoryItem* entry : entries) inventory->RemoveItem(entry);
    }
}

void SaveData::ClearItems() {
    ClearInventory();
    for (LootBox* box : engine::FindAll<LootBox>(true)) {
        for (Item* item : box->lootBoxItems)
            if (item) engine::Destroy(item->sceneObject());
        box->lootBoxItems.clear();
    }
    // Inactive items are included, since the inventory and the boxes are filled again from their
    // records.
    for (Item* item : engine::FindAll<Item>(true)) {
        // Items under a character stay: WorldItems does not record them, so nothing would bring
        // them back.
        if (item->sceneObject()->GetComponentInParent<NPC>() ||
            item->sceneObject()->GetComponentInParent<ZombieNPC>())
            continue;
        engine::Destroy(item->sceneObject());
    }
}

// Gives null without a database, a matching template or an Item on the made object, and callers
// skip that entry. With no stack size given, the template's own stays.
Item* SaveData::Make(const std::string& title, std::optional<int> stackSize) {
    if (!assetsDatabase) return nullptr;
    const engine::Template made = assetsDatabase->FindItem(title);
    if (!made) return nullptr;
    SceneObject* object = engine::Instantiate(made);
    auto* item = object ? object->GetComponent<Item>() : nullptr;
    if (!item) return nullptr;
    item->madeFrom = made;
    if (stackSize) item->stackSize = *stackSize;
    return item;
}

void SaveData::PutInFront(Item* item) const {
    SceneObject* player = SceneObject::FindWithTag("Player");
    if (!player) return;
    engine::Transform* at = player->transform();
    // One unit ahead and half a unit up: a player at (10, 0, 5) looking along +z gets the item at
    // (10, 0.5, 6). With no player the item stays where it was made.
    item->transform()->SetPosition(at->position() + at->forward() + Vector3::up * 0.5f);
}

void SaveData::RestoreInventory(const InventoryData& record) {
    auto* inventory = engine::FindFirst<MGInventory>(true);
    if (!inventory) return;
    // Restored entries go where they were saved, not to a panel of their own choosing.
    const bool autoEquip = inventory->autoEquipItems;
    // Put back at the end of this method, so a return added in between would leave auto-equip
    // switched off.
    inventory->autoEquipItems = false;
    for (std::size_t i = 0; i < record.itemNames.size(); ++i) {
        Item* item = Make(record.itemNames[i], record.stackSize[i]);
        if (!item) continue;
        const int x = static_cast<int>(record.itemGridPos[i].x);
        const int y = static_cast<int>(record.itemGridPos[i].y);
        // A cell that is missing or taken: the first free area, else it lies in front of the player.
        if (inventory->AddItem(item, x, y) || inventory->AddItem(item)) continue;
        engine::Log::Info("No room in the inventory for " + item->title + ": dropped");
        PutInFront(item);
    }
    // Comes after the entries are back, because ClearInventory took the items away from the
    // weapons.
    if (record.activeWeaponIndex != -1 && weaponManager)
        weaponManager->ActivateByIndexOnLoad(record.activeWeaponIndex);
    inventory->autoEquipItems = autoEquip;
}

void SaveData::RestoreWorldItems(const LevelData& record) {
    for (std::size_t i = 0; i < record.itemName.size(); ++i) {
        if (record.itemName[i].empty()) continue;
        Item* item = Make(record.itemName[i], record.itemStackSize[i]);
        if (!item) continue;
        item->transform()->SetPosition(record.itemPos[i]);
        item->transform()->SetRotation(record.itemRot[i]);
    }
}

// Matches boxes by object name, so the order in which they are found does not matter. With the
// names "Crate|Locker|", index 1 is "Locker" and its contents are element 1 of the record. A box
// renamed since the save gets nothing back.
void SaveData::RestoreLoot(const LootBoxData& record) {
    const std::vector<std::string> names = SplitBars(record.lootBoxSceneNames);
    const std::vector<LootBox*> boxes = engine::FindAll<LootBox>(true);
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (LootBox* box : boxes) {
            if (box->sceneObject()->name != names[i]) continue;
            for (const LootEntry& entry : LootElement(record, i, LootCounts::Save)) {
                Item* item = Make(entry.title, entry.count);
                if (!item) continue;
                item->transform()->SetParent(box->transform(), false);
                // Switched off, a box's item does not count as lying in the world, so WorldItems
                // leaves it out and it is not recorded twice.
                item->sceneObject()->SetActive(false);
                box->lootBoxItems.push_back(item);
            }
        }
    }
}

// Uses the collectors of the full save but other file suffixes, so leaving a level does not
// overwrite what the save key wrote.
void SaveData::SaveLevelPeristence() {
    WriteRecord(SaveFile::kPersistenceItems, WorldItems());
    WriteRecord(SaveFile::kPersistenceLoot, LootBoxes());
}

void SaveData::LoadLevelPersistence() {
    // A pending load brings its own items and boxes, so it takes precedence over the kept level
    // state.
    if (!instance || loadDataTrigger) return;
    engine::Log::Info("Loading persistence data");
    const std::string scene = ActiveScene();
    // Unlike in Load, a missing file changes nothing here: on a first visit the scene keeps the
    // items and box contents it was built with.
    if (const auto items = ReadRecord<LevelData>(scene, SaveFile::kPersistenceItems)) {
        // Active items only. Items under the inventory came along with the player and are not in
        // this record, so destroying them would lose them.
        for (Item* item : engine::FindAll<Item>()) {
            if (item->sceneObject()->GetComponentInParent<NPC>() ||
                item->sceneObject()->GetComponentInParent<ZombieNPC>() ||
                item->sceneObject()->GetComponentInParent<MGInventory>())
                continue;
            engine::Destroy(item->sceneObject());
        }
        RestoreWorldItems(*items);
    }
    if (const auto loot = ReadRecord<LootBoxData>(scene, SaveFile::kPersistenceLoot)) {
        const std::vector<LootBox*> boxes = engine::FindAll<LootBox>(true);
        // Matched by position and not by name: element i goes to the i-th box, so FindAll has to
        // give the boxes in the order LootBoxes wrote them.
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (Item* item : boxes[i]->lootBoxItems)
                if (item) engine::Destroy(item->sceneObject());
            // Emptied even if the record has no entries for this box, so a box the player has
            // looted stays empty on the return.
            boxes[i]->lootBoxItems.clear();
            const std::vector<LootEntry> entries = LootElement(*loot, i, LootCounts::Persistence);
            engine::Log::Info(std::to_string(entries.size()));
            for (const LootEntry& entry : entries) {
                Item* item = Make(entry.title, entry.count);
                if (!item) continue;
                item->transform()->SetParent(boxes[i]->transform(), false);
                item->sceneObject()->SetActive(false);
                boxes[i]->lootBoxItems.push_back(item);
            }
        }
    }
}

void SaveData::LeaveLevel() {
    // A box searched on the way out gets what is left in it before the scene's boxes are kept.
    KeepRigThroughLoad();
    SaveLevelPeristence();
    // Read by the next scene's LevelPoint, which then lowers it. The caller has to start the scene
    // load after this method.
    arriving = true;
}

void SaveData::ClearScenePersistence() {
    // Goes by the scene table, so files of a scene that is not in it stay. The five full-save
    // files of a scene are not touched.
    for (const std::string& name : engine::Scenes::SceneNames()) {
        bool removed = true;
        for (const char* suffix : {SaveFile::kPersistenceItems, SaveFile::kPersistenceLoot}) {
            const auto path = engine::DataFolder::File(name + suffix);
            // A missing file counts as removed; only a file that stays is a failure.
            if (path.empty() || !engine::AtomicFile::Delete(path)) removed = false;
        }
        // One warning per scene, even if both of its files could not be removed; the loop goes on
        // to the next scene.
        if (!removed)
            engine::Log::Warning("Attemp to clear persistence for scene " + name +
                                 " is failed. Probably, scene persistent data not exist");
    }
    engine::Log::Info("Persistence for all levels in build was removed");
}

}  // namespace MGInventory
