#include "games/colourgate/save/SaveLoad.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/store/AtomicFile.h"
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

[[maybe_unused]] const bool registered = engine::Statics::Register(&SaveLoad::savedGame, [] {
    SaveLoad::savedGame.reset();
    SaveLoad::loadSavedGameComplete = false;
});

// The data version this code writes; older records are brought up to it.
constexpr std::string_view kCurrentVersion = "1.0.0";

std::string Key(std::string_view modeName, std::string_view suffix) {
    return std::string(modeName) + std::string(suffix);
}

// Moves an unreadable save file out of the way, so the fresh record that replaces it cannot destroy
// progress that a repaired reader or a person might still recover.
void KeepAside(const std::filesystem::path& path) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(path, ec)) return;
    std::filesystem::path aside = path;
    aside += ".bad";
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        engine::Log::Error("SaveLoad: cannot keep " + path.filename().string() + " aside as " +
                           aside.filename().string() + ": " + ec.message());
        return;
    }
    engine::Log::Warning("SaveLoad: " + path.filename().string() + " cannot be read; kept aside as " +
                         aside.filename().string());
}

void FillNewCharacters(std::vector<CharacterInfo>& table, std::size_t oldLength, int target) {
    const int base = Constants::FIRST_CHARACTER_PRICE +
                     Constants::DELTA_CHARACTER_PRICE * static_cast<int>(oldLength) + target / 2;
    for (std::size_t i = oldLength; i < table.size(); ++i) {
        const int step = static_cast<int>(i - oldLength);
        table[i] = CharacterInfo(std::to_string(i + 1), base + Constants::DELTA_CHARACTER_PRICE * step);
    }
}

int UpgradeCharacterCount() {
    const auto* sprites = ShopCharacters::Current();
    if (sprites && !sprites->empty()) return static_cast<int>(sprites->size());
    return SaveLoad::kDefaultCharacterCount;
}

}  // namespace

SaveLoad& SaveLoad::Instance() {
    static SaveLoad sInstance;
    return sInstance;
}

void SaveLoad::LoadSavedGame(std::optional<int> normalLives, std::optional<int> levelLives) {
    const std::string_view name = Constants::SAVED_GAME_NAME;
    savedGame = LoadGameInfo(name);
    if (!savedGame) {
        KeepAside(GetSavePath(name));
        savedGame =
            GameInfo(kDefaultCharacterCount, Constants::CHALLENGE_LEVEL_LENGTH,
                     Constants::RESERVED_LEVEL_LENGTH, Constants::CAVE_LEVEL_LENGTH,
                     Constants::FLY_LEVEL_LENGTH, Constants::SPIT_LEVEL_LENGTH, normalLives, levelLives);
        InitializeCharacterInfo();
        InitializeChallengeLevel();
        InitializeReservedLevel();
        InitializeCaveLevel();
        InitializeFlyLevel();
        InitializeSplitLevel();
        SaveGameInfo(*savedGame, name);
    }
    UpgradeVersion();
    savedGame->coins = engine::Prefs::GetInt("Coin");
    savedGame->timesPlay = engine::Prefs::GetInt("TimesPlay");
    savedGame->highScore = engine::Prefs::GetInt("HighScore");
    savedGame->currentCharId = engine::Prefs::GetString(Constants::CURRENT_CHAR_ID, "1");
    if (engine::Prefs::GetInt(firstInitializeId) != 1)
        engine::Prefs::SetInt(firstInitializeId, 1);
    loadSavedGameComplete = true;
}

void SaveLoad::SaveGame() {
    if (!savedGame) {
        engine::Log::Warning("SaveLoad: no record to save");
        return;
    }
    SaveCoin();
    SaveScore();
    engine::Prefs::Save();
    SaveGameInfo(*savedGame, Constants::SAVED_GAME_NAME);
}

bool SaveLoad::SaveGameInfo(const GameInfo& record, std::string_view name) {
    const auto path = GetSavePath(name);
    if (path.empty()) return false;
    const std::vector<std::uint8_t> bytes = SerializeObject(record);
    return engine::AtomicFile::Write(path, std::as_bytes(std::span(bytes)));
}

std::optional<GameInfo> SaveLoad::LoadGameInfo(std::string_view name) {
    if (!DoesSaveGameInfoExist(name)) return std::nullopt;
    const auto path = GetSavePath(name);
    const auto bytes = engine::AtomicFile::Read(path, kMaxSaveFileBytes);
    if (!bytes) return std::nullopt;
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
    return !path.empty() && std::filesystem::exists(path, ec);
}

std::filesystem::path SaveLoad::GetSavePath(std::string_view name) {
    return engine::DataFolder::File(std::string(name) + ".sav");
}

bool SaveLoad::DeleteSaveGameInfo(std::string_view name) {
    const auto path = GetSavePath(name);
    return !path.empty() && engine::AtomicFile::Delete(path);
}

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
        const std::size_t oldLength = savedGame->charInfos ? savedGame->charInfos->size() : 0;
        if (oldLength < static_cast<std::size_t>(target)) {
            IncreaseCharacters(savedGame->charInfos, target - static_cast<int>(oldLength));
            FillNewCharacters(*savedGame->charInfos, oldLength, target);
            SaveGameInfo(*savedGame, Constants::SAVED_GAME_NAME);
            InitializeCharacterInfo();
        }
    }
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
    SaveCurrentVersion(kCurrentVersion);
}

void SaveLoad::IncreaseCharacters(GameInfo::Characters& table, int count) {
    if (count <= 0) return;
    std::vector<CharacterInfo> longer = table.value_or(std::vector<CharacterInfo>{});
    longer.resize(longer.size() + static_cast<std::size_t>(count));
    table = std::move(longer);
}

void SaveLoad::InitializeCharacterInfo() {
    if (!savedGame) return;
    PrefArrayCodec::SetStringArray(Constants::CHARACTER_ID, savedGame->getCharacterIDs());
    PrefArrayCodec::SetBoolArray(Constants::CHARACTER_UNLOCKED, savedGame->getCharacterUnlock());
}

void SaveLoad::InitializeLevel(std::string_view modeName, const GameInfo::Levels& table) {
    PrefArrayCodec::SetStringArray(Key(modeName, Constants::LEVEL_IDS), GameInfo::LevelIDs(table));
    PrefArrayCodec::SetBoolArray(Key(modeName, Constants::LEVEL_LOCKEDS), GameInfo::LevelLocks(table));
    SaveCurrentLevel(modeName, 0);
}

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
    return GameInfoContract::Read(bytes, {kMaxSaveFileBytes, engine::formats::NbfxLimits{}.maxDepth});
}

}  // namespace Lumora::Modules::Orbshift
