#pragma once
// The five save records as plain data, each with its compact JSON text (fields in the order below)
// and its reading from a parsed JSON object. Reading never fails: a field that is missing or of the
// wrong kind takes its default (an array element too), and parallel arrays are cut to the shortest.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace MGInventory {

// The player's vitals and where it stands and looks ("_playerData").
struct PlayerStatsData {
    int health = 0;
    bool useConsumeSystem = false;
    int hydratation = 0;
    float hydratationSubstractionRate = 0;
    int thirstDamage = 0;
    float hydratationTimer = 0;
    int satiety = 0;
    float satietySubstractionRate = 0;
    int hungerDamage = 0;
    float satietyTimer = 0;
    engine::Vector3 playerPosition;
    engine::Quaternion playerRotation;
    engine::Quaternion camRotation;
    engine::Vector2 targetDirection;
    engine::Vector2 mouseAbsolute;
    engine::Vector2 smoothMouse;
};

// Living soldiers (entry i of the npc arrays) and zombies (entry i of the zombie arrays)
// ("_charactersData"). `npcCurrentTarget` is written as zeros and never read, so it does not count
// when the soldiers' arrays are cut to the shortest.
struct CharactersData {
    std::vector<std::string> npcName;
    std::vector<engine::Vector3> npcPos;
    std::vector<engine::Quaternion> npcRot;
    std::vector<engine::Vector3> npcCurrentTarget;
    std::vector<engine::Vector3> npcLookAtTarget;
    std::vector<engine::Vector3> zombiePos;
    std::vector<engine::Quaternion> zombieRot;
    std::vector<bool> zombieIsWorried;
};

// The inventory's entries: title, stack and cell (x, y as floats: the main grid from 0, equipment
// panel i from 100 * (i + 1), the loot grid from 9000), and the weapon in hand (-1 none)
// ("_inventoryData").
struct InventoryData {
    std::vector<std::string> itemNames;
    std::vector<int> stackSize;
    std::vector<engine::Vector2> itemGridPos;
    int activeWeaponIndex = -1;
};

// Items lying in the world ("_itemsLevelData", "_persistenceItems").
struct LevelData {
    std::vector<engine::Vector3> itemPos;
    std::vector<engine::Quaternion> itemRot;
    std::vector<std::string> itemName;
    std::vector<int> itemStackSize;
};

// Loot boxes in scene order: every box's object name followed by "|" in one text, and per box its
// titles and its stack sizes, each followed by "|" ("_lootboxData", "_persistenceLoot"). The two
// arrays are not cut to each other: a box without counts keeps its items' own counts.
struct LootBoxData {
    std::string lootBoxSceneNames;
    std::vector<std::string> itemNames;
    std::vector<std::string> stackSize;
};

std::string ToJson(const PlayerStatsData& record);
std::string ToJson(const CharactersData& record);
std::string ToJson(const InventoryData& record);
std::string ToJson(const LevelData& record);
std::string ToJson(const LootBoxData& record);

// `json` must be an object.
void FromJson(const nlohmann::json& json, PlayerStatsData& record);
void FromJson(const nlohmann::json& json, CharactersData& record);
void FromJson(const nlohmann::json& json, InventoryData& record);
void FromJson(const nlohmann::json& json, LevelData& record);
void FromJson(const nlohmann::json& json, LootBoxData& record);

// The entries of a "|"-ended list ("Crate|Crate|Locker|"), empty entries dropped.
std::vector<std::string> SplitBars(std::string_view text);

// One item of a loot box as a record gives it; no count means the item keeps its template's.
struct LootEntry {
    std::string title;
    std::optional<int> count;
};

// How counts read: a full save takes a text that is no number as 0; level persistence does too, and
// a negative count there keeps the template's.
enum class LootCounts { Save, Persistence };

// The items of element `index` (none past the stored elements). A title without a count at its
// position keeps the template's count.
std::vector<LootEntry> LootElement(const LootBoxData& record, std::size_t index, LootCounts counts);

}  // namespace MGInventory
