#pragma once
// The kit's saved data: the full save of a scene (the save key writes five records, the load key
// reads them all, loads the scene again and restores them in its first frame) and the level
// persistence that carries a scene's loose items and loot boxes across level changes, one file per
// kind and scene in the data folder.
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
    // The player came through a level change: the next scene's entry point takes it in.
    static bool arriving;

    // Back to a fresh app run: no load pending, nothing carried, no player registered.
    static void ResetState();

    void Save();
    void Load();
    void SaveLevelPeristence();
    void LoadLevelPersistence();
    // Leaving through a level change: keeps this scene's persistence and carries the player's
    // inventory and vitals to the next scene.
    void LeaveLevel();
    // In the scene arrived at: the carried inventory and vitals go to this scene's player.
    void ArriveWithCarried();
    // Removes both persistence files of every scene in the scene table.
    static void ClearScenePersistence();

    void OnStart() override;
    void OnFrame() override;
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
    // What the player carries through a level change.
    struct Carried {
        PlayerStatsData vitals;
        float stamina = 0;
        InventoryData inventory;
    };
    static std::optional<Carried> carried_;
    static void ReadRecords(const std::string& scene);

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
