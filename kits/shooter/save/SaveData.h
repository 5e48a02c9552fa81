#pragma once
// The kit's saved data: the full save of a scene (the save key writes five records, the load key
// reads them all, loads the scene again and restores them in its first frame) and the level
// persistence that keeps a scene's loose items and loot boxes for the player's return, one file per
// kind and scene in the data folder. The component sits on the player rig, which is kept across
// the kit's own scene loads (level changes, loads, restarts); any other load takes the rig away.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Vector3.h"
#include "engine/input/Input.h"
#include "kits/shooter/save/SaveRecords.h"

namespace engine {
class SceneObject;
}

namespace MossgateFPS {
class NPC;
class WeaponManager;
}  // namespace MossgateFPS

namespace MGInventory {

class AssetsDatabase;
class Item;
class MGInventory;

class SaveData : public engine::Component {
  public:
    AssetsDatabase* assetsDatabase = nullptr;
    engine::KeyCode saveKeyCode = engine::KeyCode::F5;
    engine::KeyCode loadKeyCode = engine::KeyCode::F9;
    MossgateFPS::WeaponManager* weaponManager = nullptr;
    // The whole player rig, made again when the player is replaced while dead.
    engine::Template gamePrefab;

    // A load is pending: the scene was loaded again and its first frame restores the records.
    static bool loadDataTrigger;
    // The registered player object.
    static engine::Ref<engine::SceneObject> instance;
    static engine::Ref<SaveData> saveInstance;
    // The player came through a level change: the next scene's starting items are not given, as
    // they are for a player starting there.
    static bool arriving;

    // Back to a fresh app run: no load pending, no player registered.
    static void ResetState();
    // The next scene load is one of the kit's own: the rig goes along. A preview being placed is
    // taken away and the inventory closed, a box being searched keeping what is left in it.
    static void KeepRigThroughLoad();

    void Save();
    void Load();
    void SaveLevelPeristence();
    void LoadLevelPersistence();
    // Leaving through a level change: the rig goes along and this scene's persistence is kept.
    void LeaveLevel();
    // When the player is dead (else nothing): its detached "Camera Holder" and the registered rig
    // go, and the scene about to load registers a new rig made from `gamePrefab`.
    void ReplaceDeadRig();
    // The template of the rig replacing a dead one, once; none when no rig is being replaced.
    static engine::Template TakeReplacement();
    // Removes both persistence files of every scene in the scene table.
    static void ClearScenePersistence();

    void OnStart() override;
    void OnFrame() override;
    void OnDestroyed() override;
    std::string TypeName() const override { return "SaveData"; }

  private:
    // The records a load restores, read before the scene is loaded again.
    struct Records {
        std::optional<PlayerStatsData> player;
        std::optional<CharactersData> characters;
        std::optional<InventoryData> inventory;
        std::optional<LevelData> items;
        std::optional<LootBoxData> loot;
    };
    static Records pending_;
    static bool keepRigThroughLoad_;
    static engine::Template replacement_;
    static int sceneLoadedToken_;
    static void ReadRecords(const std::string& scene);
    // After a scene load that was not the kit's own, the kept rig is taken away.
    static void AfterSceneLoad();

    void RestorePlayer(const PlayerStatsData& record);
    void RestoreCharacters(const CharactersData& record);
    void ClearInventory();
    void ClearItems();
    void RestoreInventory(const InventoryData& record);
    void RestoreWorldItems(const LevelData& record);
    void RestoreLoot(const LootBoxData& record);
    // An item made from the database's template of `title`; none (logged) when it has none.
    Item* Make(const std::string& title, std::optional<int> stackSize);
    void PutInFront(Item* item) const;

    // Soldiers made by a load take their saved look once their own start has run.
    std::vector<std::pair<engine::Ref<MossgateFPS::NPC>, engine::Vector3>> looks_;
};

}  // namespace MGInventory
