/*
 * Loads, creates, upgrades and writes the single record that the static functions share through
 * `savedGame`. A load reads the file; if that gives no record, the old file is set aside and a
 * fresh record is built, filled from the preferences and saved. Either way the record then passes
 * through the version upgrade, and its counters are taken from the preferences. The array
 * preferences mirror the unlock tables, and the Initialize functions overwrite them from the
 * record, so whatever must survive from them has to be read first.
 */
#include "games/colourgate/save/SaveLoad.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/BrokenFile.h"
#include "engine/store/DataFolder.h"
#include "engine/store/Prefs.h"
#include "games/colourgate/save/Constants.h"
#include "games/colourgate/save/GameInfoContract.h"
#include "games/colourgate/save/PrefArrayCodec.h"
#include "games/colourgate/save/ShopCharacters.h"

namespace Lumora::Modules::Orbshift {

std::optional<GameInfo> SaveLoad::savedGame;
bool SaveLoad::loadSavedGameComplete = false;

namespace {

// The reset clears both statics together, so the complete flag never stays true beside an empty
// record.
[[maybe_unused]] const bool registered = engine::Statics::Register(&SaveLoad::savedGame, [] {
    SaveLoad::savedGame.reset();
    SaveLoad::loadSavedGameComplete = false;
});

// The data version this code writes; older records are brought up to it.
constexpr std::string_view kCurrentVersion = "1.0.0";

// The mode name is the prefix, so the same suffixes serve every level mode under separate keys.
std::string Key(std::string_view modeName, std::string_view suffix) {
    return std::string(modeName) + std::string(suffix);
}

// LoadSavedGame gathers current levels in this order and writes them back by index. The names must
// also match those the Initialize functions use, or recovery looks under other keys.
constexpr std::string_view kLevelModes[] = {Constants::CHALLENGE_TEXT, Constants::RESERVED_TEXT,
                                            Constants::CAVE_TEXT, Constants::COLOR_FLY_TEXT,
                                            Constants::SPLIT_TEXT};

// Moves an unreadable save file out of the way under a name of its own, so the fresh record that
// replaces it destroys neither this copy nor one kept aside before.
void KeepAside(const std::filesystem::path& path) {
    // The error code keeps the existence check from throwing; a failed check counts as no file. A
    // first start, with nothing on disk, leaves here without a log line.
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(path, ec)) return;
    std::string why;
    const auto aside = engine::BrokenFile::MoveAside(path, why);
    if (aside.empty()) {
        engine::Log::Error("SaveLoad: cannot keep " + path.filename().string() + " aside: " + why);
        return;
    }
    engine::Log::Warning("SaveLoad: " + path.filename().string() + " cannot be read; kept aside as " +
                         aside.filename().string());
}

// The flags an array preference still holds for a table whose ids are `ids`: only when both arrays
// read back with the table's own ids in its own order, so each flag belongs to its entry.
std::optional<std::vector<bool>> ReadableFlags(std::string_view idsKey, std::string_view flagsKey,
                                               const std::vector<std::optional<std::string>>& ids) {
    const auto storedIds = PrefArrayCodec::GetStringArray(idsKey);
    auto flags = PrefArrayCodec::GetBoolArray(flagsKey);
    // The empty check comes first because an empty table would otherwise match two absent arrays
    // and be reported as recovered.
    if (ids.empty() || storedIds.size() != ids.size() || flags.size() != ids.size()) return std::nullopt;
    // Equal sizes are not enough: ids 1, 2, 3 against stored 1, 3, 2 are refused, since a flag
    // would land on the wrong entry. A table entry without an id also refuses the whole array.
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (!ids[i] || *ids[i] != storedIds[i]) return std::nullopt;
    return flags;
}

// A fresh record takes the unlocks that the array preferences still hold, so losing the save file
// loses nothing that can still be read. Returns the names of the tables taken over.
std::vector<std::string> RecoverFromPrefs(GameInfo& record) {
    std::vector<std::string> recovered;
    if (record.charInfos) {
        if (const auto flags = ReadableFlags(Constants::CHARACTER_ID, Constants::CHARACTER_UNLOCKED,
                                             record.getCharacterIDs())) {
            // Here true means unlocked, while in the level arrays below true means locked, so the
            // two kinds of flags must not be mixed.
            for (std::size_t i = 0; i < flags->size(); ++i) (*record.charInfos)[i].isUnlocked = (*flags)[i];
            recovered.emplace_back("characters");
        }
    }
    for (const std::string_view mode : kLevelModes) {
        GameInfo::Levels* table = record.LevelTable(mode);
        // A mode without a table is passed over, and so is one whose flags can't be matched; each
        // table is recovered or left fresh independently of the others.
        if (!table || !*table) continue;
        const auto flags = ReadableFlags(Key(mode, Constants::LEVEL_IDS), Key(mode, Constants::LEVEL_LOCKEDS),
                                         GameInfo::LevelIDs(*table));
        if (!flags) continue;
        for (std::size_t i = 0; i < flags->size(); ++i) (**table)[i].SetIsLocked((*flags)[i]);
        recovered.emplace_back(mode);
    }
    return recovered;
}

void FillNewCharacters(std::vector<CharacterInfo>& table, std::size_t oldLength, int target) {
    // The starting amount grows with the entries already there, plus half the target count by
    // integer division. Growing from 30 to 35 gives the first price plus 30 deltas plus 17.
    const int base = Constants::FIRST_CHARACTER_PRICE +
                     Constants::DELTA_CHARACTER_PRICE * static_cast<int>(oldLength) + target / 2;
    // Entries below the old length keep their data. In the 30 to 35 case, index 30 gets id "31" at
    // the base amount and index 31 gets id "32" one delta higher.
    for (std::size_t i = oldLength; i < table.size(); ++i) {
        const int step = static_cast<int>(i - oldLength);
        table[i] = CharacterInfo(std::to_string(i + 1), base + Constants::DELTA_CHARACTER_PRICE * step);
    }
}

int UpgradeCharacterCount() {
    const auto* sprites = ShopCharacters::Current();
    // An empty sprite list is treated like a missing one, as a target of zero would never add
    // anything.
    if (sprites && !sprites->empty()) return static_cast<int>(sprites->size());
    return SaveLoad::kDefaultCharacterCount;
}

}  // namespace

// Created on the first call. All of the class's data is static, so the object itself carries no
// state.
SaveLoad& SaveLoad::Instance() {
    static SaveLoad sInstance;
    return sInstance;
}

void SaveLoad::LoadSavedGame(std::optional<int> normalLives, std::optional<int> levelLives) {
    const std::string_view name = Constants::SAVED_GAME_NAME;
    savedGame = LoadGameInfo(name);
    if (!savedGame) {
        // Must come before the save further down, which writes to this same path.
        KeepAside(GetSavePath(name));
        savedGame =
            GameInfo(kDefaultCharacterCount, Constants::CHALLENGE_LEVEL_LENGTH,
                     Constants::RESERVED_LEVEL_LENGTH, Constants::CAVE_LEVEL_LENGTH,
                     Constants::FLY_LEVEL_LENGTH, Constants::SPIT_LEVEL_LENGTH, normalLives, levelLives);
        // Recovery has to run before the Initialize calls, which replace the array preferences
        // with the record's tables. The other way round it would read back the fresh locks.
        const auto recovered = RecoverFromPrefs(*savedGame);
        for (const auto& table : recovered)
            engine::Log::Warning("SaveLoad: " + table + " taken over from the preferences");
        // The level each mode stood at outlives the fresh tables along with their unlocks.
        std::vector<int> currentLevels;
        // Read now because InitializeLevel sets each mode's current level to 0. A mode standing at
        // 7 is read as 7, reset to 0, then written back as 7 by the loop below.
        for (const std::string_view mode : kLevelModes) currentLevels.push_back(GetCurrentLevel(mode));
        InitializeCharacterInfo();
        InitializeChallengeLevel();
        InitializeReservedLevel();
        InitializeCaveLevel();
        InitializeFlyLevel();
        InitializeSplitLevel();
        for (std::size_t i = 0; i < currentLevels.size(); ++i)
            SaveCurrentLevel(kLevelModes[i], currentLevels[i]);
        SaveGameInfo(*savedGame, name);
    }
    // Runs for loaded and fresh records alike, so level tables that an older file lacks are filled
    // before anyone uses the record.
    UpgradeVersion();
    // The preferences win over the file for these values: whatever the file held for them is
    // replaced on each load.
    savedGame->coins = engine::Prefs::GetInt("Coin");
    savedGame->timesPlay = engine::Prefs::GetInt("TimesPlay");
    savedGame->highScore = engine::Prefs::GetInt("HighScore");
    savedGame->currentCharId = engine::Prefs::GetString(Constants::CURRENT_CHAR_ID, "1");
    if (engine::Prefs::GetInt(firstInitializeId) != 1) engine::Prefs::SetInt(firstInitializeId, 1);
    // Set last, so the flag is only true once the record has been upgraded and its counters
    // filled.
    loadSavedGameComplete = true;
}

void SaveLoad::SaveGame() {
    if (!savedGame) {
        engine::Log::Warning("SaveLoad: no record to save");
        return;
    }
    // The preferences count as much as the file here, because LoadSavedGame reads the coins back
    // from them and ignores the file's number.
    SaveCoin();
    SaveScore();
    engine::Prefs::Save();
    SaveGameInfo(*savedGame, Constants::SAVED_GAME_NAME);
}

bool SaveLoad::SaveGameInfo(const GameInfo& record, std::string_view name) {
    const auto path = GetSavePath(name);
    // A name that yields no path fails before anything is serialized; otherwise the result is that
    // of the atomic write.
    if (path.empty()) return false;
    const std::vector<std::uint8_t> bytes = SerializeObject(record);
    return engine::AtomicFile::Write(path, std::as_bytes(std::span(bytes)));
}

// Missing, unreadable and damaged files all return nothing, and only damage is logged here.
// LoadSavedGame tells a missing file from a bad one through KeepAside, which checks whether the
// path still exists.
std::optional<GameInfo> SaveLoad::LoadGameInfo(std::string_view name) {
    if (!DoesSaveGameInfoExist(name)) return std::nullopt;
    const auto path = GetSavePath(name);
    const auto bytes = engine::AtomicFile::Read(path, kMaxSaveFileBytes);
    if (!bytes) return std::nullopt;
    // The file arrives as std::byte and is viewed as unsigned bytes without copying, so `bytes`
    // must stay alive until the record is decoded.
    auto record =
        DeserializeObject(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
    if (!record) {
        engine::Log::Warning("SaveLoad: " + path.filename().string() + " is damaged: " + record.error());
        return std::nullopt;
    }
    return std::move(record).value();
}

bool SaveLoad::DoesSaveGameInfoExist(std::string_view name) {
    const auto path = GetSavePath(name);
    std::error_code ec;
    // A file system error reads as absence instead of throwing.
    return !path.empty() && std::filesystem::exists(path, ec);
}

std::filesystem::path SaveLoad::GetSavePath(std::string_view name) {
    return engine::DataFolder::File(std::string(name) + ".sav");
}

bool SaveLoad::DeleteSaveGameInfo(std::string_view name) {
    const auto path = GetSavePath(name);
    return !path.empty() && engine::AtomicFile::Delete(path);
}

// Removes the stored copies only; `savedGame` and the complete flag keep their values.
void SaveLoad::DeleteAllGameSaved() {
    engine::Prefs::DeleteAll();
    DeleteSaveGameInfo(Constants::SAVED_GAME_NAME);
}

void SaveLoad::UpgradeVersion() {
    if (!savedGame) {
        engine::Log::Warning("SaveLoad: no record to upgrade");
        return;
    }
    // Versions are digits and dots, for which ordinal order is the order of a culture-aware comparison.
    if (kCurrentVersion.compare(GetCurrentVersion()) > 0) {
        const int target = UpgradeCharacterCount();
        // A missing table counts as length 0, so it is built up from nothing to the full target.
        const std::size_t oldLength = savedGame->charInfos ? savedGame->charInfos->size() : 0;
        // The table only grows. With 30 entries and 34 sprites, 4 are added; with 20 sprites
        // nothing is removed, so no unlock is lost.
        if (oldLength < static_cast<std::size_t>(target)) {
            // Creates the table when there was none, which is what makes the dereference on the
            // next step valid.
            IncreaseCharacters(savedGame->charInfos, target - static_cast<int>(oldLength));
            FillNewCharacters(*savedGame->charInfos, oldLength, target);
            SaveGameInfo(*savedGame, Constants::SAVED_GAME_NAME);
            // The mirrored arrays need the new length too, since ReadableFlags rejects arrays
            // whose size differs from the table's.
            InitializeCharacterInfo();
        }
    }
    // These three checks don't depend on the version: a missing or empty table is filled with
    // locked levels, and its Initialize call also puts the mode's current level back to 0.
    if (!savedGame->caveLevels || savedGame->caveLevels->empty()) {
        savedGame->caveLevels = GameInfo::LockedLevels(Constants::CAVE_LEVEL_LENGTH);
        InitializeCaveLevel();
    }
    if (!savedGame->flyLevels || savedGame->flyLevels->empty()) {
        savedGame->flyLevels = GameInfo::LockedLevels(Constants::FLY_LEVEL_LENGTH);
        InitializeFlyLevel();
    }
    if (!savedGame->splitLevels || savedGame->splitLevels->empty()) {
        savedGame->splitLevels = GameInfo::LockedLevels(Constants::SPIT_LEVEL_LENGTH);
        InitializeSplitLevel();
    }
    // Recorded after the upgrade steps, so an interruption before this point leaves the older
    // version stored and the character step runs again next time.
    SaveCurrentVersion(kCurrentVersion);
}

void SaveLoad::IncreaseCharacters(GameInfo::Characters& table, int count) {
    if (count <= 0) return;
    // Works on a copy and swaps it in, treating an absent table as empty. A count of zero or less
    // returns earlier and leaves an absent table absent.
    std::vector<CharacterInfo> longer = table.value_or(std::vector<CharacterInfo>{});
    longer.resize(longer.size() + static_cast<std::size_t>(count));
    table = std::move(longer);
}

void SaveLoad::InitializeCharacterInfo() {
    if (!savedGame) return;
    // Ids and unlock flags are written as a pair in table order, because ReadableFlags uses the
    // ids to prove which entry each flag belongs to.
    PrefArrayCodec::SetStringArray(Constants::CHARACTER_ID, savedGame->getCharacterIDs());
    PrefArrayCodec::SetBoolArray(Constants::CHARACTER_UNLOCKED, savedGame->getCharacterUnlock());
}

void SaveLoad::InitializeLevel(std::string_view modeName, const GameInfo::Levels& table) {
    PrefArrayCodec::SetStringArray(Key(modeName, Constants::LEVEL_IDS), GameInfo::LevelIDs(table));
    PrefArrayCodec::SetBoolArray(Key(modeName, Constants::LEVEL_LOCKEDS), GameInfo::LevelLocks(table));
    // Refreshing a mode's arrays also resets its progress marker. A caller that wants to keep the
    // current level must read it first and write it back, as LoadSavedGame does.
    SaveCurrentLevel(modeName, 0);
}

// This and the four wrappers after it pair a mode's key prefix with its own table, and do nothing
// without a record.
void SaveLoad::InitializeChallengeLevel() {
    if (savedGame) InitializeLevel(Constants::CHALLENGE_TEXT, savedGame->challengeLevels);
}

void SaveLoad::InitializeReservedLevel() {
    if (savedGame) InitializeLevel(Constants::RESERVED_TEXT, savedGame->reservedLevels);
}

void SaveLoad::InitializeCaveLevel() {
    if (savedGame) InitializeLevel(Constants::CAVE_TEXT, savedGame->caveLevels);
}

void SaveLoad::InitializeFlyLevel() {
    if (savedGame) InitializeLevel(Constants::COLOR_FLY_TEXT, savedGame->flyLevels);
}

void SaveLoad::InitializeSplitLevel() {
    if (savedGame) InitializeLevel(Constants::SPLIT_TEXT, savedGame->splitLevels);
}

std::vector<std::uint8_t> SaveLoad::SerializeObject(const GameInfo& record) {
    return GameInfoContract::Write(record);
}

engine::formats::Result<GameInfo> SaveLoad::DeserializeObject(std::span<const std::uint8_t> bytes) {
    // Applies the same 1 MiB cap as the file read, 1 << 20 or 1048576 bytes, and keeps the
    // reader's default nesting depth.
    return GameInfoContract::Read(bytes, {kMaxSaveFileBytes, engine::formats::NbfxLimits{}.maxDepth});
}

}  // namespace Lumora::Modules::Orbshift
