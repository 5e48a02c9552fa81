#pragma once
// The colour-gate game's saved progress: the one record in memory (`savedGame`), its file
// "Orbshift.sav" in the data folder, the preferences that mirror it, and the rules built on them
// (unlocks, the best score, the prize wheel's cooldown, the lives period).
//
// The file is replaced atomically. A file that cannot be read (or one larger than 1 MiB) is kept
// aside as "Orbshift.sav.broken-<UTC stamp>" before a fresh record takes its place; that record takes
// the unlocks the array preferences still hold.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/formats/Result.h"
#include "games/colourgate/save/DateText.h"
#include "games/colourgate/save/GameInfo.h"

namespace engine {
class Sprite;
}

namespace Lumora::Modules::Orbshift {

class SaveLoad {
  public:
    using Moment = DateText::Moment;

    // A save file larger than this is damage.
    static constexpr std::size_t kMaxSaveFileBytes = 1 << 20;
    // Characters of a first start, and of the upgrade when no shop manager says otherwise.
    static constexpr int kDefaultCharacterCount = 30;
    static constexpr std::string_view firstInitializeId = "firstInitialize";

    // The record in memory; none until the first load.
    static std::optional<GameInfo> savedGame;
    static bool loadSavedGameComplete;

    static SaveLoad& Instance();

    // The save file and the record.
    static void LoadSavedGame(std::optional<int> normalLives = std::nullopt,
                              std::optional<int> levelLives = std::nullopt);
    static void SaveGame();
    static bool SaveGameInfo(const GameInfo& record, std::string_view name);
    static std::optional<GameInfo> LoadGameInfo(std::string_view name);
    static bool DoesSaveGameInfoExist(std::string_view name);
    // Empty for a name the data folder refuses.
    static std::filesystem::path GetSavePath(std::string_view name);
    static bool DeleteSaveGameInfo(std::string_view name);
    static void DeleteAllGameSaved();
    static void UpgradeVersion();
    // Makes the table `count` entries longer; the new entries are empty.
    static void IncreaseCharacters(GameInfo::Characters& table, int count);
    static void InitializeCharacterInfo();
    static void InitializeChallengeLevel();
    static void InitializeReservedLevel();
    static void InitializeCaveLevel();
    static void InitializeFlyLevel();
    static void InitializeSplitLevel();
    static std::vector<std::uint8_t> SerializeObject(const GameInfo& record);
    static engine::formats::Result<GameInfo> DeserializeObject(std::span<const std::uint8_t> bytes);

    // Counters in the preference store.
    static void SaveCoin();
    static int GetCoin();
    static int GetTimesPlay();
    static int GetHighcore();
    static int GetCurrentMission();
    static int GetActiveLevel();
    static void SaveTimesPlay(int value);
    static void SaveCurrentMission(int value);
    static void SaveActiveLevel(int value);
    static void SaveDieTimes(int value);
    static void SaveScore();
    static int GetDieTimes();
    static int SaveIncrDieTimes();
    static void SaveCurrentLevel(std::string_view modeName, int level);
    static int GetCurrentLevel(std::string_view modeName);
    static void SaveLastScene(std::string_view sceneName);
    static std::string GetLastScene();
    static void SaveCurrentVersion(std::string_view version);
    static std::string GetCurrentVersion();
    static void SaveCurrentCharId(std::string_view id);
    static std::string GetCurrentCharId();
    static void SaveIsRate(int value);
    static bool CheckIsRate();

    // Moments are local wall-clock times (engine::Clock::LocalNow()).
    static void SaveLastPrizeDate(Moment moment);
    static std::optional<Moment> GetLastPrizeDate();
    static void SaveLimitedLivesDate(Moment moment);
    static std::optional<Moment> GetLastLimitedLivesDate();
    static bool CanUsePrizeWheel();
    // False once the lives period of `days` days after the last game over is over.
    static bool IsLimitedLivesDate(int days);

    // Progression.
    static void UnlockCharacter(std::string_view id);
    static void UnlockLevel(std::string_view modeName, int level);
    static bool CheckIsCharacterUnlocked(std::string_view id);
    // The record's first character still locked, or null; points into `savedGame`.
    static CharacterInfo* GetFirstLockCharacter();
    static std::shared_ptr<engine::Sprite> GetCurrentCharSprite();
    static void ToggleSound();

  private:
    static void InitializeLevel(std::string_view modeName, const GameInfo::Levels& table);
    // Rewrites an array preference from the record when it no longer matches the record's table.
    static void RepairCharacterPrefs();
    static void RepairLevelPrefs(std::string_view modeName);
};

}  // namespace Lumora::Modules::Orbshift
