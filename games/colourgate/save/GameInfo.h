#pragma once
// The colour-gate game's whole progress in one record: counters, lives, the shop's characters and one
// level table per level mode. A table the file did not hold stays missing, which is not the same as
// empty: the version upgrade creates missing tables.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/colourgate/save/CharacterInfo.h"
#include "games/colourgate/save/GameMode.h"
#include "games/colourgate/save/LevelItem.h"

namespace Lumora::Modules::Orbshift {

class GameInfo {
  public:
    using Characters = std::optional<std::vector<CharacterInfo>>;
    using Levels = std::optional<std::vector<LevelItem>>;

    // The record a reader fills; every member keeps its default until read.
    GameInfo();
    // A first start's record: `characterCount` characters priced from 20 up in steps of 5, only the
    // first one unlocked, and `challengeLevelCount` locked levels. The other tables and the lives are
    // made only when their counts are given.
    GameInfo(int characterCount, int challengeLevelCount,
             std::optional<int> reservedLevelCount = std::nullopt,
             std::optional<int> caveLevelCount = std::nullopt,
             std::optional<int> flyLevelCount = std::nullopt,
             std::optional<int> splitLevelCount = std::nullopt, std::optional<int> normalLives = std::nullopt,
             std::optional<int> levelLives = std::nullopt);

    bool operator==(const GameInfo&) const = default;

    // `count` locked levels numbered 1 to `count`.
    static std::vector<LevelItem> LockedLevels(int count);

    // The table of a level mode by its name ("Challenge", "Reserved", "Cave", "ColorFly", "Split");
    // null for any other name.
    Levels* LevelTable(std::string_view modeName);
    const Levels* LevelTable(std::string_view modeName) const;

    // Fresh arrays as long as their table (empty for a missing one), in table order.
    std::vector<std::optional<std::string>> getCharacterIDs() const;
    std::vector<bool> getCharacterUnlock() const;
    std::vector<std::optional<std::string>> getChallengeLevelIDs() const;
    std::vector<bool> getChallengeLevellock() const;
    std::vector<std::optional<std::string>> getReservedLevelIDs() const;
    std::vector<bool> getReservedLevellock() const;
    std::vector<std::optional<std::string>> getCaveLevelIDs() const;
    std::vector<bool> getCaveLevellock() const;
    std::vector<std::optional<std::string>> getFlyLevelIDs() const;
    std::vector<bool> getFlyLevellock() const;
    std::vector<std::optional<std::string>> getSplitLevelIDs() const;
    std::vector<bool> getSplitLevellock() const;

    static std::vector<std::optional<std::string>> LevelIDs(const Levels& table);
    static std::vector<bool> LevelLocks(const Levels& table);

    // The preference "Coin" is the authority on load.
    std::int32_t coins = 0;
    // The preference "HighScore" is the authority on load.
    std::int32_t highScore = 0;
    // The preference "TimesPlay" is the authority on load.
    std::int32_t timesPlay = 0;
    // Lives left for the endless mode.
    std::int32_t normalLives = 0;
    // Lives left for the level modes.
    std::int32_t levelLives = 0;
    // Lives earned by sharing, added to each refill of `normalLives`.
    std::int32_t bonusNormalLives = 0;
    // Lives earned by sharing, added to each refill of `levelLives`.
    std::int32_t bonusLevelLives = 0;
    GameMode lastGameMode = GameMode::NormalMode;
    // Index = character number - 1.
    Characters charInfos;
    std::optional<std::string> currentCharId = "1";
    // Kept as stored; no step of the game changes it.
    std::int32_t currentMission = 0;
    Levels challengeLevels;
    Levels reservedLevels;
    Levels caveLevels;
    Levels flyLevels;
    Levels splitLevels;
};

}  // namespace Lumora::Modules::Orbshift
